/*
 * Pins down which components a unit of each fighting kind is given and in which order it keeps
 * them. Each row builds a unit around a pooled view or a view made from a template, initialises
 * and starts it, then compares the runtime types of its components with the expected list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/SceneObject.h"
#include "game/core/combat/HealthComponent.h"
#include "game/units/UnitModel.h"
#include "game/units/combat/AttackComponent.h"
#include "game/units/combat/TargetChangerComponent.h"
#include "game/units/enemy/EnemyComponent.h"
#include "game/units/health/HealthVisualComponent.h"
#include "tests/game/units/UnitsWorld.h"

namespace Game::Scripts {
namespace {

// Lets the test read the components in the order the unit keeps (and updates) them.
class InspectedUnit : public UnitModel {
public:
    std::vector<std::type_index> ComponentTypes() const {
        std::vector<std::type_index> types;
        for (const auto& component : ComponentList()) {
            // Dereferencing gives the type of the actual object, not of the base it is held by;
            // type_index is used because type_info itself cannot be copied into a vector.
            types.emplace_back(typeid(*component));
        }
        return types;
    }
};

struct KindComponentsCase {
    std::string Name;
    UnitType Kind;
    // The view's template, bound in place; empty: the pooled view of the kind.
    std::string Template;
    // Compared as a whole vector, so a missing, an extra or a swapped component fails the row.
    std::vector<std::type_index> Expected;

    friend void PrintTo(const KindComponentsCase& row, std::ostream* out) { *out << row.Name; }
};

class ComponentsPerKindTest : public ::testing::TestWithParam<KindComponentsCase> {};

TEST_P(ComponentsPerKindTest, EachFightingKindGetsItsComponentsInUpdateOrder) {
    Testing::UnitsWorld world;
    const KindComponentsCase& row = GetParam();
    auto unit = std::make_shared<InspectedUnit>();
    if (row.Template.empty()) {
        unit->SpawnUnitView(nullptr, true, row.Kind);
    } else {
        auto* view =
            Engine::Templates::Instantiate(row.Template, nullptr)->GetComponentInChildren<UnitView>();
        // On this path the view is initialised and attached by hand, before the unit's own Init.
        view->Init();
        unit->SetView(view);
    }
    unit->Init(row.Kind, 0);
    // The list is read only after this call, so components added by Init or by StartUnit both
    // count.
    unit->StartUnit();
    EXPECT_EQ(unit->ComponentTypes(), row.Expected);
    unit->Destroy();
}

const std::type_index HEALTH = typeid(HealthComponent);
const std::type_index BAR = typeid(HealthVisualComponent);
const std::type_index ATTACK = typeid(AttackComponent);
const std::type_index MOVEMENT = typeid(EnemyComponent);
const std::type_index CHANGER = typeid(TargetChangerComponent);

// Neutral differs from the enemies by having no target changer, and Ally has no movement component
// either.
INSTANTIATE_TEST_SUITE_P(
    Table, ComponentsPerKindTest,
    ::testing::Values(
        KindComponentsCase{"Enemy", UnitType::Enemy, "", {HEALTH, BAR, ATTACK, MOVEMENT, CHANGER}},
        KindComponentsCase{"EnemyDefender",
                           UnitType::EnemyDefender,
                           "Units/EnemyDefender",
                           {HEALTH, BAR, ATTACK, MOVEMENT, CHANGER}},
        KindComponentsCase{"Neutral", UnitType::Neutral, "", {HEALTH, BAR, ATTACK, MOVEMENT}},
        KindComponentsCase{"Ally", UnitType::Ally, "Units/Ally", {HEALTH, BAR, ATTACK}}),
    [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace Game::Scripts
