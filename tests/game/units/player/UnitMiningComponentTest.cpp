/*
 * Checks which tool the player holds as objects come into and go out of reach, as an enemy appears
 * and as tools are upgraded. Tests place objects from templates and pass them to the mining
 * component, then read back the tool in hand, the visible model and the weight of the tool
 * animation layer. The nearest object decides the tool, and an attack target overrides it with the
 * gun. Some changes happen inside the call and others need an update, so tests run frames only
 * where time or a later update matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "framework/model/Models.h"
#include "game/core/balance/GameBalance.h"
#include "game/presentation/views/UnitView.h"
#include "game/session/GameModel.h"
#include "game/units/player/UnitMiningComponent.h"
#include "game/world/InteractableObjectContainer.h"
#include "game/world/InteractableObjectModel.h"
#include "tests/game/units/UnitsWorld.h"
#include "tests/game/units/player/PlayerUnit.h"

namespace Game::Scripts {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int TOOL_LAYER = UnitMiningComponent::TOOL_LAYER;

// A player standing at the origin with objects placed around it; objects are handed to the mining
// component as their reach zones would hand them.
class MiningFixture : public ::testing::Test {
protected:
    // Adds a balance record for each object type used here, tying it to its tool, before any
    // object is placed. The player is started last, once the game model is registered, and its
    // mining component is fetched from it.
    void SetUp() override {
        GameBalance* balance = GameBalance::Instance();
        ASSERT_NE(balance, nullptr);
        for (const auto& [type, tool] :
             {std::pair{InteractableObjectType::SmallWood, MiningToolType::Axe},
              std::pair{InteractableObjectType::SmallStone, MiningToolType::Pick},
              std::pair{InteractableObjectType::Fish, MiningToolType::FishingRod}}) {
            InteractableObjectData record;
            record.Type = type;
            record.InteractableTool = tool;
            record.Health = 10;
            record.ResourceAmount = 10;
            balance->InteractableObjectDatas.push_back(record);
        }
        Game = GeneralTools::Model::Models::Add<GameModel>();
        Objects = std::make_shared<InteractableObjectContainer>();
        Player = Testing::StartedPlayer();
        Player->SetPosition(glm::vec3(0.0f));
        Mining = Player->GetComponent<UnitMiningComponent>();
        ASSERT_NE(Mining, nullptr);
    }

    // Objects are removed while the player and the world still exist, since the members are
    // destroyed only after this.
    void TearDown() override { Objects->DestroyAll(); }

    // Creates an object, positions it and registers it with the container, but does not put it in
    // reach; a test does that with AddObject(). The reference is to a model held by the container,
    // so it must not be used after DestroyAll().
    InteractableObjectModel& Place(const std::string& name, const glm::vec3& position) {
        Engine::SceneObject* object = Engine::Templates::Instantiate("Objects/" + name, nullptr);
        EXPECT_NE(object, nullptr) << name;
        object->GetTransform()->SetPosition(position);
        Objects->InitViews({object->GetComponent<BaseInteractableObject>()});
        return *Objects->Objects().back();
    }

    // No active tool and the gun both read as None, so a test that needs to know the gun is really
    // visible also checks Shown(MiningToolType::None).
    MiningToolType InHand() const {
        const MiningTool* tool = Mining->ActiveTool();
        return tool != nullptr ? tool->Type : MiningToolType::None;
    }
    float ToolLayer() const { return Player->View()->GetLayerWeight(TOOL_LAYER); }
    bool Shown(MiningToolType type) const { return Mining->GetTool(type)->Tool->ActiveSelf(); }

    // The engine frame runs before the player's update, so the player works with what the engine
    // has already advanced. The player belongs to no group here and has to be updated by hand.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::EngineLoop::Frame(FRAME);
            Player->Update(FRAME);
        }
    }

    Testing::UnitsWorld World;
    std::shared_ptr<GameModel> Game;
    std::shared_ptr<InteractableObjectContainer> Objects;
    std::shared_ptr<UnitModel> Player;
    // Owned by Player, so it must not be used once the player is gone.
    UnitMiningComponent* Mining = nullptr;
};

TEST_F(MiningFixture, TheGunIsInHandAtFirst) {
    EXPECT_EQ(InHand(), MiningToolType::None);
    EXPECT_TRUE(Shown(MiningToolType::None));
    EXPECT_FALSE(Shown(MiningToolType::Axe));
}

// Several objects in reach: the one nearest to the player decides the tool, whatever the order in which
// they came into reach.
struct NearestCase {
    std::string Name;
    std::vector<std::pair<std::string, float>> Objects;  // template and distance, in the order entered
    MiningToolType Expected;
};

class NearestObjectTest : public MiningFixture, public ::testing::WithParamInterface<NearestCase> {};

// Runs no frame between adding and checking, so AddObject() itself must choose again each time and
// raise the layer to full weight.
TEST_P(NearestObjectTest, TheNearestObjectInReachDecidesTheTool) {
    for (const auto& [name, distance] : GetParam().Objects) {
        Mining->AddObject(Place(name, {distance, 0.0f, 0.0f}));
    }
    EXPECT_EQ(InHand(), GetParam().Expected);
    EXPECT_TRUE(Shown(GetParam().Expected));
    EXPECT_FLOAT_EQ(ToolLayer(), 1.0f);
}

// The first two rows hold the same objects in opposite order and expect the same tool. In the
// last, the tree at 4 gives the axe, the stone at 1.5 brings the pick, and the second tree at 2
// changes nothing because the stone is still nearer.
INSTANTIATE_TEST_SUITE_P(
    Reach, NearestObjectTest,
    ::testing::Values(
        NearestCase{
            "TreeNearStoneFarTreeFirst", {{"SmallWood", 1.0f}, {"SmallStone", 3.0f}}, MiningToolType::Axe},
        NearestCase{
            "TreeNearStoneFarStoneFirst", {{"SmallStone", 3.0f}, {"SmallWood", 1.0f}}, MiningToolType::Axe},
        NearestCase{"StoneNearTreeFar", {{"SmallWood", 2.5f}, {"SmallStone", 0.5f}}, MiningToolType::Pick},
        NearestCase{"ThreeObjects",
                    {{"SmallWood", 4.0f}, {"SmallStone", 1.5f}, {"SmallWood", 2.0f}},
                    MiningToolType::Pick}),
    [](const ::testing::TestParamInfo<NearestCase>& info) { return info.param.Name; });

TEST_F(MiningFixture, LeavingTheNearestHandsTheToolToTheNextAndLeavingAllFadesToTheGun) {
    InteractableObjectModel& tree = Place("SmallWood", {1.0f, 0.0f, 0.0f});
    InteractableObjectModel& stone = Place("SmallStone", {2.0f, 0.0f, 0.0f});
    // The stone at 2 enters first and the tree at 1 second, so the axe shows that the nearer
    // object took over.
    Mining->AddObject(stone);
    Mining->AddObject(tree);
    ASSERT_EQ(InHand(), MiningToolType::Axe);

    Mining->RemoveObject(tree);
    EXPECT_EQ(InHand(), MiningToolType::Pick);
    EXPECT_FLOAT_EQ(ToolLayer(), 1.0f);

    // With nothing left in reach the gun is in hand at once, while the layer weight only starts to
    // fall; the two must be checked separately.
    Mining->RemoveObject(stone);
    EXPECT_EQ(InHand(), MiningToolType::None);
    EXPECT_TRUE(Shown(MiningToolType::None));
    EXPECT_FALSE(Shown(MiningToolType::Pick));
    // The layer falls over 0.4 seconds.
    Frames(12);
    // 12 frames are 0.2 seconds, about half of the fade, so the weight lies strictly between the
    // ends.
    EXPECT_GT(ToolLayer(), 0.0f);
    EXPECT_LT(ToolLayer(), 1.0f);
    // Brings the total to 26 frames, about 0.43 seconds, just past the end of the fade.
    Frames(14);
    EXPECT_FLOAT_EQ(ToolLayer(), 0.0f);
}

TEST_F(MiningFixture, TheRodIsRaisedOneUpdateAfterEnteringAFishingSpot) {
    // The layer is put at zero first, so that the later rise to 1 can only come from the update.
    Player->SetLayerWeight(TOOL_LAYER, 0.0f);
    Mining->AddObject(Place("Fish", {1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(InHand(), MiningToolType::FishingRod);
    EXPECT_FLOAT_EQ(ToolLayer(), 0.0f);
    // Only the mining component is updated, which shows that the delay is its own and needs
    // neither an engine frame nor the other components.
    Mining->Update(FRAME);
    EXPECT_FLOAT_EQ(ToolLayer(), 1.0f);
}

TEST_F(MiningFixture, AnEnemyInAttackRangeTakesTheGunAtOnceAndTheAxeComesBackWhenItLeaves) {
    Mining->AddObject(Place("SmallWood", {1.0f, 0.0f, 0.0f}));
    ASSERT_EQ(InHand(), MiningToolType::Axe);
    auto enemy = std::make_shared<UnitModel>();
    enemy->SpawnUnitView(nullptr, true, UnitType::Enemy);
    enemy->Init(UnitType::Enemy, 0);
    enemy->StartUnit();
    enemy->View()->GetTransform()->SetPosition({2.0f, 0.0f, 0.0f});
    // Puts the player in the standing state before the frames in which it is expected to find its
    // target.
    Player->SetState(UnitState::Idle);

    Frames(2);
    ASSERT_TRUE(Player->HasTarget());
    EXPECT_EQ(InHand(), MiningToolType::None);
    // Going to the gun for a fight drops the layer to zero within these two frames, unlike the
    // slow fade after leaving the last object.
    EXPECT_FLOAT_EQ(ToolLayer(), 0.0f);

    // Far outside the attack range. The tree never left reach, so once the target is lost the axe
    // returns without another AddObject().
    enemy->View()->GetTransform()->SetPosition({50.0f, 0.0f, 0.0f});
    Frames(2);
    ASSERT_FALSE(Player->HasTarget());
    EXPECT_EQ(InHand(), MiningToolType::Axe);
    EXPECT_FLOAT_EQ(ToolLayer(), 1.0f);
    enemy->Destroy();
}

TEST_F(MiningFixture, TheToolColliderFollowsTheClipEventsOfTheToolInHand) {
    Mining->AddObject(Place("SmallWood", {1.0f, 0.0f, 0.0f}));
    Engine::Collider* axe = Mining->GetTool(MiningToolType::Axe)->Collider.Get();
    ASSERT_NE(axe, nullptr);
    Mining->EnableToolCollider();
    EXPECT_TRUE(axe->Enabled());
    Mining->DisableToolCollider();
    EXPECT_FALSE(axe->Enabled());
    // Switches the collider on again so that the change of tool happens in the middle of a strike;
    // no disabling event follows, so the switch itself has to turn it off.
    Mining->EnableToolCollider();
    Mining->SwitchTool(MiningToolType::Pick);
    EXPECT_FALSE(axe->Enabled()) << "putting a tool away switches its collider off";
}

TEST_F(MiningFixture, EachToolShowsTheModelOfItsUpgradeLevel) {
    const MiningTool* axe = Mining->GetTool(MiningToolType::Axe);
    ASSERT_FALSE(axe->ToolLevels.empty());
    EXPECT_TRUE(axe->ToolLevels[0]->ActiveSelf()) << "level 1 shows the first model";

    // One past the last model: with 3 models the level becomes 4, which has no entry. Setting the
    // level changes no model by itself; UpgradeToolLevel() has to be called to apply it.
    Game->CurrentData->GetParam(GameParamType::AxeUpgradeLevel, true)
        ->SetLevel(static_cast<int>(axe->ToolLevels.size()) + 1);
    Mining->UpgradeToolLevel(MiningToolType::Axe);
    for (const auto& level : axe->ToolLevels) {
        EXPECT_FALSE(level->ActiveSelf()) << "a level beyond the list shows none";
    }
    // Back to level 1, to show that the models hidden by the too high level can be shown again.
    Game->CurrentData->GetParam(GameParamType::AxeUpgradeLevel, true)->SetLevel(1);
    Mining->UpgradeToolLevel(MiningToolType::Axe);
    EXPECT_TRUE(axe->ToolLevels[0]->ActiveSelf());
}

TEST_F(MiningFixture, AnObjectThatIsGoneNoLongerDecides) {
    Mining->AddObject(Place("SmallStone", {3.0f, 0.0f, 0.0f}));
    Mining->AddObject(Place("SmallWood", {1.0f, 0.0f, 0.0f}));
    ASSERT_EQ(InHand(), MiningToolType::Axe);
    // The tiles are rebuilt: the objects go without leaving the reach.
    Objects->DestroyAll();
    // The component is not told that the objects are gone through RemoveObject(). This update has
    // to drop them from its list and choose again, which leaves the gun.
    Mining->Update(FRAME);
    EXPECT_EQ(InHand(), MiningToolType::None);
    EXPECT_TRUE(Mining->ObjectsInReach().empty());
}

// Builds the component directly on an enemy, whose view has no mining tools, and checks that every
// call still returns normally.
TEST(UnitMiningComponentTest, AUnitWithoutToolsIsReportedAndNeverChangesTools) {
    Testing::UnitsWorld world;
    auto enemy = std::make_shared<UnitModel>();
    enemy->SpawnUnitView(nullptr, true, UnitType::Enemy);
    enemy->Init(UnitType::Enemy, 0);
    // The capture must exist before the component is constructed, because the error is logged in
    // the constructor.
    Engine::LogCapture log;
    UnitMiningComponent mining(enemy.get());
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "Can`t find UnitComponentView type of MiningComponent"));
    mining.SwitchTool(MiningToolType::Axe);
    mining.Update(FRAME);
    EXPECT_EQ(mining.ActiveTool(), nullptr);
    // Even the gun's entry is absent, so callers have to expect null for any tool type on such a
    // unit.
    EXPECT_EQ(mining.GetTool(MiningToolType::None), nullptr);
}

}  // namespace
}  // namespace Game::Scripts
