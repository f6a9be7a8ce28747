/*
 * Drives a TowersPointComponent over a group point and counts how often the group's turrets report
 * being built. The fixture installs the fake services, then binds station models to the group's
 * view and to its first two turret views, and each test makes the component on that prepared
 * group. Building is set off either by BuildPoint on the group or, for a group that starts built,
 * by raising ModelsCreated. Each test calls End while the component and the group are both still
 * alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Json.h"
#include "engine/core/SceneObject.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/points/TowersPointView.h"
#include "game/presentation/views/points/TurretPointView.h"
#include "game/world/BasePointModel.h"
#include "game/world/TowersPointComponent.h"
#include "tests/game/core/FakeGameServices.h"
#include "tests/game/units/UnitsWorld.h"

namespace Game::Scripts {
namespace {

// A towers group with three turrets; the last has no station model.
const char* const TOWERS = R"({
  "name": "Towers",
  "components": [{"type": "Game::Scripts::TowersPointView", "fields": {"_type": 18, "_towers": [
    "Turret-0:Game::Scripts::TurretPointView", "Turret-1:Game::Scripts::TurretPointView",
    "Turret-2:Game::Scripts::TurretPointView"]}}],
  "children": [
    {"name": "Turret-0", "components": [{"type": "Game::Scripts::TurretPointView", "fields": {"_type": 15}}]},
    {"name": "Turret-1", "components": [{"type": "Game::Scripts::TurretPointView", "fields": {"_type": 15}}]},
    {"name": "Turret-2", "components": [{"type": "Game::Scripts::TurretPointView", "fields": {"_type": 15}}]}]
})";

class TowersPointTest : public ::testing::Test {
protected:
    TowersPointTest() {
        GameServices::Install(_services);
        const auto towers = Engine::Template::Parse(Engine::Json::parse(TOWERS), "towers.json");
        auto* view = towers->Instantiate(nullptr)->GetComponent<TowersPointView>();
        _group = std::make_shared<BasePointModel>();
        _group->SetView(view);
        // Two models for three turret views, so a group build in these tests also meets a view
        // without a model and has to pass over it.
        for (int i = 0; i < 2; ++i) {
            auto turret = std::make_shared<BasePointModel>();
            turret->SetView(view->Towers()[i].Get());
            turret->OnBuilded.Add([this, i](BasePointModel*) { ++_builds[i]; });
            _turrets.push_back(turret);
        }
    }

    Testing::UnitsWorld _world;
    std::shared_ptr<Testing::FakeGameServices> _services = std::make_shared<Testing::FakeGameServices>();
    std::shared_ptr<BasePointModel> _group;
    std::vector<std::shared_ptr<BasePointModel>> _turrets;
    int _builds[2] = {0, 0};
};

TEST_F(TowersPointTest, BuyingTheGroupBuildsEveryTurretInItBuiltOnesAgain) {
    // Turret 1 is built once before the component exists, so its count is already 1 and the
    // group's build takes it to 2.
    _turrets[1]->BuildPoint();
    TowersPointComponent towers(_group.get());
    EXPECT_FALSE(_turrets[0]->Builded());

    _group->BuildPoint();
    EXPECT_TRUE(_turrets[0]->Builded());
    EXPECT_TRUE(_turrets[1]->Builded());
    EXPECT_EQ(_builds[0], 1);
    EXPECT_EQ(_builds[1], 2) << "a turret already built is built again";

    _group->BuildPoint();
    EXPECT_EQ(_builds[0], 1) << "the group listens to its first build only";
    towers.End();
}

TEST_F(TowersPointTest, AGroupBuiltWhenItStartsBuildsItsTurretsOnceEveryModelExists) {
    // The flag is set as loaded state before the component is made, so the component finds a built
    // group and gets no build event to react to.
    Engine::FromJson(Engine::Json{{"_builded", true}}, *_group);
    TowersPointComponent towers(_group.get());
    EXPECT_FALSE(_turrets[0]->Builded()) << "its turrets may not be bound yet";

    _services->ModelsCreated.Invoke();
    EXPECT_TRUE(_turrets[0]->Builded());
    EXPECT_TRUE(_turrets[1]->Builded());
    _services->ModelsCreated.Invoke();
    EXPECT_EQ(_builds[0], 1);
    towers.End();
}

TEST_F(TowersPointTest, AGroupEndedBeforeTheModelsExistBuildsNothing) {
    Engine::FromJson(Engine::Json{{"_builded", true}}, *_group);
    {
        // The component is destroyed before the event is raised, so End has to drop its
        // subscription. A handler left behind would run on a dead object.
        TowersPointComponent towers(_group.get());
        towers.End();
    }
    _services->ModelsCreated.Invoke();
    EXPECT_FALSE(_turrets[0]->Builded());
}

}  // namespace
}  // namespace Game::Scripts
