/*
 * Runs a built turret through simulated frames and checks its combat both ways: shooting at an
 * enemy and taking bullets. The fixture binds one turret view to a point container and builds it.
 * Each test then places an enemy or a bullet and lets time pass with Play, which steps the units
 * world before the container. Shots and hits are read from the lists kept by the fake services,
 * health from the turret's own model.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/core/Json.h"
#include "engine/core/RefJson.h"
#include "engine/core/SceneObject.h"
#include "framework/pooling/Pool.h"
#include "game/core/combat/DamageData.h"
#include "game/core/combat/HealthComponent.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/BulletView.h"
#include "game/presentation/views/points/BasePointView.h"
#include "game/units/CharacterLayers.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitModel.h"
#include "game/world/BasePointContainer.h"
#include "game/world/TurretComponent.h"
#include "tests/game/core/FakeGameServices.h"
#include "tests/game/units/UnitsWorld.h"

namespace Game::Scripts {
namespace {

using GeneralTools::Pooling::Pool;

std::string GameBalanceText() {
    std::ifstream file(std::string(FRONTIER_ASSET_DIR) + "/GameBalance.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The game's own turret template and balance: a built turret at the origin, facing +z.
class StationTurretTest : public ::testing::Test {
protected:
    // Members are initialised before this body, so _world already exists when the template is
    // instantiated. The view gets its id through its JSON field before InitViews takes it over. It
    // is the only view in the container, so back() can only be this turret.
    StationTurretTest() {
        GameServices::Install(_services);
        CharacterLayers::ApplyCollisionMatrix();
        Engine::SceneObject* object = Engine::Templates::Instantiate("Points/Turret", nullptr);
        auto* view = object->GetComponent<BasePointView>();
        Engine::FromJson(Engine::Json{{"_id", 1}}, *view);
        _container->InitViews({view}, 1);
        _turret = _container->GetPoints(PointType::Turret).back();
        _turret->BuildPoint();
    }
    ~StationTurretTest() override {
        _container->UnbuildingAll();
        _enemies.DestroyAll();
    }

    // A started frame is run whole, so Play(FRAME) is exactly one frame.
    void Play(float seconds) {
        for (float played = 0.0f; played < seconds; played += FRAME) {
            Testing::UnitsWorld::Run(1, FRAME);
            _container->Update(FRAME);
        }
    }

    BulletView* Fire(SideType side, const glm::vec3& from) {
        auto* bullet = Pool::Pop<BulletView>(nullptr, true, true, [](BulletView& candidate) {
            return candidate.GetBulletType() == BulletType::Base;
        });
        // Position and damage are set before Run starts the flight. The 5 is the loss that the
        // health check expects later.
        bullet->GetTransform()->SetPosition(from);
        bullet->SetDamageData(DamageData(5, side, false));
        bullet->Run();
        return bullet;
    }

    static constexpr float FRAME = 1.0f / 60.0f;
    // Declared first, so it is built before the other members and destroyed after them.
    Testing::UnitsWorld _world{GameBalanceText()};
    std::shared_ptr<Testing::FakeGameServices> _services = std::make_shared<Testing::FakeGameServices>();
    std::shared_ptr<BasePointContainer> _container = std::make_shared<BasePointContainer>();
    std::shared_ptr<BasePointModel> _turret;
    UnitContainer _enemies;
};

TEST_F(StationTurretTest, AnEnemyInRangeIsShotOncePerRateOfFireUntilItDies) {
    auto enemy = _enemies.SpawnEnemy();
    enemy->View()->GetTransform()->SetPosition({0, 0, 4});
    const float rateOfFire = _turret->GetParam(GameParamType::RateOfFire)->Value();
    // The body grows in after the build, its detection sphere with it: the enemy is seen on the way.
    for (int frame = 0; frame < 120 && _services->Muzzles.empty(); ++frame) {
        Play(FRAME);
    }
    ASSERT_EQ(_services->Muzzles.size(), 1u) << "the turret fires as soon as it sees the enemy";
    // The search loop stops on the first shot, so time counts from there: 0.9 of a period must
    // bring no second shot, and 1.1 periods in total must bring exactly one more.
    Play(rateOfFire * 0.9f);
    EXPECT_EQ(_services->Muzzles.size(), 1u);
    Play(rateOfFire * 0.2f);
    EXPECT_EQ(_services->Muzzles.size(), 2u);
    Play(30.0f);
    EXPECT_EQ(enemy->State(), UnitState::Dead);
    for (const auto& [position, scale] : _services->Muzzles) {
        EXPECT_EQ(scale, TurretComponent::MUZZLE_FX_SCALE);
    }
}

TEST_F(StationTurretTest, AnEnemyBulletOnTheStationLowersItsHealthAndItsOwnSidePasses) {
    const int full = _turret->Health()->CurrentHealth();
    BulletView* own = Fire(SideType::Player, {0, 0.5f, -3});
    Play(1.0f);
    EXPECT_EQ(_turret->Health()->CurrentHealth(), full);
    EXPECT_TRUE(own->InFlight()) << "flies on past its own station";

    Fire(SideType::Enemy1, {0, 0.5f, -3});
    Play(1.0f);
    EXPECT_EQ(_turret->Health()->CurrentHealth(), full - 5);
    EXPECT_FALSE(_services->BulletHits.empty());
}

}  // namespace
}  // namespace Game::Scripts
