/*
 * Follows a health bar through its life: taken for a unit or a station, redrawn as the health
 * changes, moved on update and given up at the end. Changes of health reach the bar at once,
 * without an update, while following a moving unit happens in the group's update. A unit's bar is
 * visible only below full health; a station's bar shows a repair icon while damaged and keeps its
 * first place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "framework/model/BaseModel.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/HealthComponent.h"
#include "game/presentation/overlays/HealthBarUI.h"
#include "game/units/UnitContainer.h"
#include "game/units/health/HealthVisualComponent.h"
#include "tests/game/units/UnitsWorld.h"

namespace Game::Scripts {
namespace {

using Testing::UnitsWorld;

// Asks for the whole hierarchy, so a bar under an inactive parent counts as hidden, as does a
// missing one.
bool Shown(const HealthBarUI* bar) {
    return bar != nullptr && bar->Owner()->ActiveInHierarchy();
}

TEST(HealthVisualComponentTest, CharacterBarShowsOnlyBelowFullAndFollowsItsAnchor) {
    UnitsWorld world;
    UnitContainer group;
    const auto enemy = group.SpawnEnemy();
    HealthBarUI* bar = enemy->HealthVisual()->Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetHealthBarType(), HealthBarType::Unit);
    EXPECT_FALSE(Shown(bar)) << "a unit at full health shows no bar";

    // The enemy starts with 10 health, so a hit of 4 leaves 6 of 10 and the slider at 0.6.
    enemy->TakeDamage(DamageData(4, false));
    EXPECT_TRUE(Shown(bar));
    EXPECT_FLOAT_EQ(bar->GetComponent<Engine::Slider>()->Value(), 0.6f);

    enemy->View()->GetTransform()->SetPosition({5, 0, 2});
    group.Update(0.016f);
    EXPECT_FLOAT_EQ(bar->GetTransform()->Position().x, 5.0f);

    // More than is missing; the health is clamped at full, which hides the bar.
    enemy->Health()->IncreaseHealth(10);
    EXPECT_FALSE(Shown(bar)) << "healed back to full, the bar hides";
    enemy->View()->GetTransform()->SetPosition({-3, 0, 7});
    group.Update(0.016f);
    // No update runs between this hit and the checks, so the bar must already have the unit's new
    // place when it appears rather than flash at the old one.
    enemy->Health()->ReduceHealth(1);
    EXPECT_TRUE(Shown(bar));
    EXPECT_FLOAT_EQ(bar->GetTransform()->Position().x, -3.0f) << "shown again, it appears over its unit";
    enemy->HealthVisual()->Hide();
    EXPECT_FALSE(Shown(bar));
}

TEST(HealthVisualComponentTest, StationBarShowsItsRepairIconWhileDamagedAndStaysWhereItWasPlaced) {
    UnitsWorld world;
    class Station : public GeneralTools::Model::BaseModel {};
    auto station = std::make_shared<Station>();
    auto health = std::make_shared<HealthComponent>(station.get());
    health->SetHealthValues(100, 100);
    auto* anchor = Engine::SceneObject::Create("Anchor")->GetTransform();
    anchor->SetPosition({1, 3, 1});
    HealthVisualComponent visual(station.get(), health, anchor);
    visual.Init(HealthBarType::Point, false);
    HealthBarUI* bar = visual.Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetHealthBarType(), HealthBarType::Point);
    auto* icon = bar->GetTransform()->Find("RepairIcon")->Owner()->GetComponent<Engine::UiImage>();

    health->ReduceHealth(60);
    EXPECT_FLOAT_EQ(bar->GetComponent<Engine::Slider>()->Value(), 0.4f);
    EXPECT_TRUE(icon->Enabled());
    // The anchor moves from x 1 to x 9 and an update runs, yet the bar stays at 1, unlike the
    // unit's bar in the test above.
    anchor->SetPosition({9, 3, 9});
    visual.Update(0.016f);
    EXPECT_FLOAT_EQ(bar->GetTransform()->Position().x, 1.0f);

    health->IncreaseHealth(60);
    EXPECT_FALSE(icon->Enabled());
    // The bar is given up here, so the pointer taken earlier must not be used as this visual's bar
    // any more.
    visual.End();
    EXPECT_EQ(visual.Bar(), nullptr);
}

TEST(HealthBarUITest, BarWithoutFullHealthReadsEmpty) {
    UnitsWorld world;
    auto* bar = GeneralTools::Pooling::Pool::Pop<HealthBarUI>();
    ASSERT_NE(bar, nullptr);
    // Zero of zero has no fraction; the slider must read exactly 0 and not NaN.
    bar->Redraw(0, 0);
    EXPECT_EQ(bar->GetComponent<Engine::Slider>()->Value(), 0.0f);
}

}  // namespace
}  // namespace Game::Scripts
