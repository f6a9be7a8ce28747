// The player unit as the game builds it from its template: the components it gets when it starts, walking
// by steering through its rigid body, and the tool animation's events reaching the tool in hand.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/model/Models.h"
#include "game/core/combat/HealthComponent.h"
#include "game/presentation/views/AnimationEventsSender.h"
#include "game/session/GameModel.h"
#include "game/units/combat/AttackComponent.h"
#include "game/units/health/HealthRegenerationComponent.h"
#include "game/units/health/HealthVisualComponent.h"
#include "game/units/restaurant/CollectComponent.h"
#include "game/units/restaurant/StorageComponent.h"
#include "tests/game/units/UnitsWorld.h"
#include "tests/game/units/player/PlayerUnit.h"

namespace Game::Scripts {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// Lets the test read the components in the order the unit keeps (and updates) them.
class InspectedUnit : public UnitModel {
public:
    // Dereferencing the pointer makes typeid report the dynamic type of each component, so the
    // list names the concrete classes in their stored order.
    std::vector<std::type_index> ComponentTypes() const {
        std::vector<std::type_index> types;
        for (const auto& component : ComponentList()) {
            types.emplace_back(typeid(*component));
        }
        return types;
    }
};

// Keeps a world and a game model alive around each test. The world is declared first, so it
// outlives the model.
class PlayerUnitTest : public ::testing::Test {
protected:
    // The game model is registered here, before any test body starts a unit.
    void SetUp() override { Game = GeneralTools::Model::Models::Add<GameModel>(); }

    Testing::UnitsWorld World;
    std::shared_ptr<GameModel> Game;
};

// The steps of StartedPlayer() are repeated by hand because the test needs an InspectedUnit, which
// can read the component list.
TEST_F(PlayerUnitTest, StartingThePlayerGivesItsComponentsInUpdateOrder) {
    auto player = std::make_shared<InspectedUnit>();
    player->SpawnUnitView(nullptr, true, UnitType::Player);
    player->Init(UnitType::Player, 0);
    player->StartUnit();

    // The comparison is exact: a missing, additional or moved component fails it. The order
    // matters because it is also the order of updates, so storage and collecting run before
    // health, and mining runs before attack.
    const std::vector<std::type_index> expected{typeid(StorageComponent),
                                                typeid(CollectComponent),
                                                typeid(HealthComponent),
                                                typeid(HealthVisualComponent),
                                                typeid(HealthRegenerationComponent),
                                                typeid(PlayerComponent),
                                                typeid(UnitMiningComponent),
                                                typeid(AttackComponent),
                                                typeid(GroupComponent)};
    EXPECT_EQ(player->ComponentTypes(), expected);
    player->Destroy();
}

// Runs the same start sequence for the other kinds, so the kind alone must decide whether the
// three player components are added.
TEST_F(PlayerUnitTest, OtherKindsGetNoPlayerComponents) {
    for (const UnitType kind :
         {UnitType::Enemy, UnitType::Neutral, UnitType::Ally, UnitType::EnemyDefender}) {
        // Each kind gets a fresh unit that is destroyed before the next one, so no unit from an
        // earlier round is around to affect a later one.
        auto unit = std::make_shared<UnitModel>();
        unit->SpawnUnitView(nullptr, true, kind);
        unit->Init(kind, 0);
        unit->StartUnit();
        EXPECT_EQ(unit->GetComponent<PlayerComponent>(), nullptr) << Engine::EnumName(kind);
        EXPECT_EQ(unit->GetComponent<UnitMiningComponent>(), nullptr) << Engine::EnumName(kind);
        EXPECT_EQ(unit->GetComponent<GroupComponent>(), nullptr) << Engine::EnumName(kind);
        unit->Destroy();
    }
}

// The steering vector points from the finger back to the press point: (-1, 0) is a drag to the right and
// walks along world +x; (0, -1) is a drag up the screen and walks along +z (the test balance's yaw is 0).
struct WalkCase {
    std::string Name;
    glm::vec2 Steering;
    glm::vec3 Direction;
};

class PlayerWalkTest : public PlayerUnitTest, public ::testing::WithParamInterface<WalkCase> {};

// Follows one steering input through its whole path: the player component turns it into a state
// and a body velocity, and the physics steps then turn that velocity into movement.
TEST_P(PlayerWalkTest, SteeringSetsTheBodyVelocityAndPhysicsMovesTheCharacterThatWay) {
    const auto player = Testing::StartedPlayer();
    player->SetPosition(glm::vec3(0.0f));
    PlayerComponent* steering = player->GetComponent<PlayerComponent>();
    ASSERT_NE(steering, nullptr);
    Engine::Rigidbody* body = player->View()->PhysicsBody();
    ASSERT_NE(body, nullptr);
    // The expected velocity is taken from the unit's own parameter, so the test holds for whatever
    // speed the balance gives.
    const float speed = player->GetParam(GameParamType::Speed)->Value();

    // State and velocity are checked straight after the call, before any frame runs, so Move() has
    // to set both itself.
    steering->Move(GetParam().Steering);
    EXPECT_EQ(player->State(), UnitState::Moving);
    const glm::vec3 velocity = body->Velocity();
    EXPECT_NEAR(velocity.x, GetParam().Direction.x * speed, 1e-4f);
    EXPECT_NEAR(velocity.z, GetParam().Direction.z * speed, 1e-4f);

    const glm::vec3 start = player->Point()->Position();
    Testing::UnitsWorld::Run(30);
    // Measured as a difference from the start, so the place where the character stood before the
    // run does not matter.
    const glm::vec3 walked = player->Point()->Position() - start;
    ASSERT_GT(glm::length(walked), 0.1f) << "physics steps should have moved the character";
    // Height is dropped, leaving the direction on the ground. The dot product of two unit vectors
    // is 1 only when they point the same way, so this checks direction and not distance. The
    // length check before it keeps a character that has not moved from being normalized.
    EXPECT_NEAR(glm::dot(glm::normalize(glm::vec3(walked.x, 0.0f, walked.z)), GetParam().Direction), 1.0f,
                1e-4f);

    // A zero vector means that the finger gives no direction. It must stop the body at once, with
    // a velocity of exactly zero and not one that fades out.
    steering->Move(glm::vec2(0.0f));
    EXPECT_EQ(player->State(), UnitState::Idle);
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));
    player->Destroy();
}

// The last row shows that the length of the drag does not scale the speed. (0.003, 0.003) is about
// 0.0042 long; reversed and normalized it becomes (-0.7071, -0.7071), and the test expects that
// direction at full speed.
INSTANTIATE_TEST_SUITE_P(
    Steering, PlayerWalkTest,
    ::testing::Values(WalkCase{"Right", {-1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
                      WalkCase{"Up", {0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}},
                      WalkCase{"DownLeftOnePixel", {0.003f, 0.003f}, {-0.70710678f, 0.0f, -0.70710678f}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.Name; });

// Sends the events through the view's sender and not to the mining component directly, so the link
// from sender to unit to component is covered too.
TEST_F(PlayerUnitTest, ToolClipEventsSwitchTheColliderOfTheToolInHand) {
    const auto player = Testing::StartedPlayer();
    UnitMiningComponent* mining = player->GetComponent<UnitMiningComponent>();
    ASSERT_NE(mining, nullptr);
    AnimationEventsSender* sender = player->View()->GetAnimationEventsSender();
    ASSERT_NE(sender, nullptr);
    // The unit itself must be the listener, otherwise the events below would never reach the tool.
    ASSERT_EQ(sender->Listener(), player.get());
    // The axe has to be in hand first, since the events carry no tool of their own and act on the
    // active one.
    mining->SwitchTool(MiningToolType::Axe);
    Engine::Collider* axe = mining->GetTool(MiningToolType::Axe)->Collider.Get();
    Engine::Collider* pick = mining->GetTool(MiningToolType::Pick)->Collider.Get();
    ASSERT_NE(axe, nullptr);
    ASSERT_NE(pick, nullptr);
    // Putting a tool in hand must not switch on its collider; that is left to the clip event.
    ASSERT_FALSE(axe->Enabled());

    sender->EnableTool();
    EXPECT_TRUE(axe->Enabled());
    EXPECT_FALSE(pick->Enabled()) << "only the tool in hand strikes";
    sender->DisableTool();
    EXPECT_FALSE(axe->Enabled());
    player->Destroy();
}

TEST_F(PlayerUnitTest, ToolClipEventsReachingAUnitWithoutToolsDoNothing) {
    auto enemy = std::make_shared<UnitModel>();
    enemy->SpawnUnitView(nullptr, true, UnitType::Enemy);
    enemy->Init(UnitType::Enemy, 0);
    enemy->StartUnit();
    // The events go straight to the unit, which has no mining component to pass them to. Both
    // calls must simply return, and the check below confirms that they did not create one.
    enemy->ExecuteEvent(AnimationEventType::EnableTool);
    enemy->ExecuteEvent(AnimationEventType::DisableTool);
    EXPECT_EQ(enemy->GetComponent<UnitMiningComponent>(), nullptr);
    enemy->Destroy();
}

}  // namespace
}  // namespace Game::Scripts
