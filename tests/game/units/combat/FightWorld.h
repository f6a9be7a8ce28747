#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/assets/Templates.h"
#include "engine/core/SceneObject.h"
#include "game/core/interfaces/GameServices.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "game/units/combat/AttackComponent.h"

namespace Game::Scripts::Testing {

// A unit of any fighting kind, made as its group would make it, with a chance to set its parameters before
// its components are made, placed at a position.
inline std::shared_ptr<UnitModel> SpawnFighter(UnitContainer& group, UnitType kind, const glm::vec3& at,
                                               const std::function<void(UnitModel&)>& before = {}) {
    auto unit = kind == UnitType::Ally ? group.SpawnAlly() : group.SpawnEnemyModel();
    if (kind == UnitType::Ally || kind == UnitType::EnemyDefender) {
        // Soldiers and camp guards are bound in place: a soldier's character view is the child "Unit" of
        // its root, a guard's is the root of the view the camp holds.
        const char* name = kind == UnitType::Ally ? "Units/Ally" : "Units/EnemyDefender";
        auto* view = Engine::Templates::Instantiate(name, nullptr)->GetComponentInChildren<UnitView>();
        view->Init();
        unit->SetView(view);
    } else {
        unit->SpawnUnitView(GameServices::Current().UnitRoot(), true, kind);
    }
    unit->Init(kind, 0);
    if (before) {
        before(*unit);
    }
    unit->StartUnit();
    unit->View()->GetTransform()->SetPosition(at);
    return unit;
}

// Counts the attacks a unit plays: each one leaves its attack component waiting for the next.
class AttackCounter {
public:
    explicit AttackCounter(const UnitModel& unit) : _unit(unit) {}

    // After the unit's group update: whether an attack was played in it.
    bool Played() {
        const auto state = _unit.GetAttackComponent()->State();
        const bool played = state == AttackComponent::AttackState::Wait && _last != state;
        // A countdown that ends switches to Attack, and the next update plays again.
        _last = state;
        return played;
    }

private:
    const UnitModel& _unit;
    AttackComponent::AttackState _last = AttackComponent::AttackState::None;
};

}  // namespace Game::Scripts::Testing
