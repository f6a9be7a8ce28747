// The restaurant's tutorials 2 to 6 on the restaurant map, played headless from a save that lacks their
// flags: buying the fisherman, the chef and the table ends the three build tutorials; carrying fish to the
// chef and sushi to the visitors ends the two fetch tutorials. The arrows stand over the stations' own
// anchors, and the source a fetch tutorial leaves behind is blocked until it ends.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/model/Models.h"
#include "game/core/interfaces/IStorage.h"
#include "game/presentation/tutorial/TutorialArrowModel.h"
#include "game/presentation/tutorial/TutorialArrowView.h"
#include "game/presentation/tutorial/TutorialModel.h"
#include "game/presentation/tutorial/TutorialStepsBase.h"
#include "game/presentation/tutorial/TutorialWindow.h"
#include "game/presentation/views/restaurant/CookOutPointView.h"
#include "game/presentation/views/restaurant/CookPointView.h"
#include "game/presentation/views/restaurant/TablePointView.h"
#include "game/units/UnitModel.h"
#include "game/units/restaurant/StorageComponent.h"
#include "game/world/BasePointModel.h"
#include "game/world/restaurant/CookOutComponent.h"
#include "game/world/restaurant/FishermanComponent.h"
#include "game/world/restaurant/TableComponent.h"
#include "tools/autoplay/GameSession.h"

namespace {

using namespace Game::Scripts;
using GameSessionSupport::GameSession;
using GeneralTools::Model::Models;

constexpr float WALK_LIMIT = 20.0f;
constexpr float PAY_LIMIT = 60.0f;
constexpr float TUTORIAL_STEP_LIMIT = 60.0f;
constexpr float ARROW_HEIGHT = 0.5f;

class RestaurantTutorialTest : public testing::Test, public GameSession {
protected:
    void SetUp() override {
        StartGameOn("restaurant");
        ASSERT_TRUE(Loaded());
        // A saved game that has only seen the first tutorial.
        for (const GameFlag flag : {GameFlag::TutorialStep2, GameFlag::TutorialStep3, GameFlag::TutorialStep4,
                                    GameFlag::TutorialStep5, GameFlag::TutorialStep6}) {
            TheGame()->Flags.Clear(flag);
        }
        SaveAndRestart();
        ASSERT_TRUE(Loaded());
        TheGame()->AddResource(GameParamType::Wood, 200.0f);
    }

    static std::shared_ptr<TutorialModel> Tutorials() { return Models::Get<TutorialModel>(); }
    static std::string Hint() { return Tutorials()->Window()->ShortTutorText(); }
    static int StepIndex() {
        const TutorialStepsBase* steps = Tutorials()->Steps();
        return steps != nullptr && Tutorials()->IsActive() ? steps->CurrentStepIndex() : -1;
    }
    static glm::vec3 ArrowPosition() {
        return Tutorials()->GetTutorialArrowModel()->View()->GetTransform()->Position();
    }
    static glm::vec3 Above(const Engine::Transform* anchor) {
        return anchor->Position() + glm::vec3(0.0f, ARROW_HEIGHT, 0.0f);
    }
    static glm::vec3 StationPosition(PointType type) {
        return Station(type).View()->GetTransform()->Position();
    }
    static StorageComponent& PlayerStack() { return *TheGame()->Player()->GetComponent<StorageComponent>(); }

    bool FlagSetWithin(GameFlag flag, float limit) {
        RunUntil([flag] { return TheGame()->Flags.Has(flag); }, limit);
        return TheGame()->Flags.Has(flag);
    }
};

TEST_F(RestaurantTutorialTest, BuyingAndFetchingEndTheRestaurantTutorialsInTurn) {
    // 2 to 4: each purchase posts Build and ends its tutorial; the next one points at the next station.
    struct Build {
        PointType Station;
        const char* Hint;
        GameFlag Flag;
    };
    for (const Build& build : {Build{PointType::Fisherman, "Buy a fisherman", GameFlag::TutorialStep2},
                               Build{PointType::Cook, "Buy a chef", GameFlag::TutorialStep3},
                               Build{PointType::Table, "Buy a table", GameFlag::TutorialStep4}}) {
        SCOPED_TRACE(build.Hint);
        ASSERT_TRUE(Tutorials()->IsActive());
        EXPECT_EQ(Hint(), build.Hint);
        ASSERT_TRUE(BuyStation(Station(build.Station), PAY_LIMIT));
        ASSERT_TRUE(FlagSetWithin(build.Flag, 1.0f));
    }

    // 5: the arrow over the fisherman until the player carries fish, then over the chef's stack while the
    // fisherman hands out nothing more.
    ASSERT_TRUE(Tutorials()->IsActive());
    EXPECT_EQ(Hint(), "Take the fish<br>from the fisherman");
    auto* fisherman = Station(PointType::Fisherman).GetComponent<FishermanComponent>();
    ASSERT_NE(fisherman, nullptr);
    RunUntil([&] { return !fisherman->IsEmpty(); }, TUTORIAL_STEP_LIMIT);
    ASSERT_TRUE(WalkTo(StationPosition(PointType::Fisherman), 0.3f, WALK_LIMIT));
    RunUntil([] { return StepIndex() == 1; }, TUTORIAL_STEP_LIMIT);
    ASSERT_EQ(StepIndex(), 1);
    EXPECT_EQ(Hint(), "Take the fish to the chef");
    const auto* cookView = dynamic_cast<CookPointView*>(Station(PointType::Cook).View());
    ASSERT_NE(cookView, nullptr);
    EXPECT_EQ(ArrowPosition(), Above(cookView->Parent()));
    EXPECT_TRUE(fisherman->BlockStorage());
    const size_t carried = PlayerStack().Items().size();
    RunSeconds(1.0f);
    EXPECT_EQ(PlayerStack().Items().size(), carried) << "the blocked fisherman hands out nothing";
    ASSERT_TRUE(WalkTo(StationPosition(PointType::Cook), 0.3f, WALK_LIMIT));
    ASSERT_TRUE(FlagSetWithin(GameFlag::TutorialStep5, TUTORIAL_STEP_LIMIT));
    EXPECT_FALSE(fisherman->BlockStorage());

    // 6: the arrow over the tray's spawn point until the player carries sushi, then over the table's stack
    // while the chef takes nothing more; the first dish on the table ends it.
    ASSERT_TRUE(Tutorials()->IsActive());
    EXPECT_EQ(Hint(), "Take sushi<br>from the chef");
    auto* trayView = cookView->Owner()->GetComponentInChildren<CookOutPointView>(true);
    ASSERT_NE(trayView, nullptr);
    EXPECT_EQ(ArrowPosition(), Above(trayView->SpawnPoint()));
    auto* tray = Station(PointType::Cook).GetComponent<CookOutComponent>();
    ASSERT_NE(tray, nullptr);
    // The player leaves its fish at the chef and walks off the kitchen until a dish is ready.
    RunUntil([] { return PlayerStack().IsEmpty(); }, TUTORIAL_STEP_LIMIT);
    ASSERT_TRUE(WalkTo(StationPosition(PointType::Cook) + glm::vec3(0.0f, 0.0f, -3.0f), 0.5f, WALK_LIMIT));
    RunUntil([&] { return !tray->Items().empty(); }, TUTORIAL_STEP_LIMIT);
    ASSERT_FALSE(tray->Items().empty());
    ASSERT_TRUE(WalkTo(trayView->GetTransform()->Position(), 0.3f, WALK_LIMIT));
    RunUntil([] { return StepIndex() == 1; }, TUTORIAL_STEP_LIMIT);
    ASSERT_EQ(StepIndex(), 1);
    EXPECT_EQ(Hint(), "Take the order to visitors");
    const auto* tableView = dynamic_cast<TablePointView*>(Station(PointType::Table).View());
    ASSERT_NE(tableView, nullptr);
    EXPECT_EQ(ArrowPosition(), Above(tableView->Parent()));
    auto* cook = dynamic_cast<IStorageView*>(Station(PointType::Cook).View())->Storage();
    ASSERT_NE(cook, nullptr);
    EXPECT_TRUE(cook->BlockStorage());
    // The table takes the dish once its seated customers have ordered.
    auto* table = Station(PointType::Table).GetComponent<TableComponent>();
    ASSERT_NE(table, nullptr);
    RunUntil([&] { return table->CurrentOrder() != nullptr; }, TUTORIAL_STEP_LIMIT);
    ASSERT_NE(table->CurrentOrder(), nullptr);
    ASSERT_TRUE(WalkTo(StationPosition(PointType::Table), 0.3f, WALK_LIMIT));
    ASSERT_TRUE(FlagSetWithin(GameFlag::TutorialStep6, TUTORIAL_STEP_LIMIT));
    EXPECT_FALSE(cook->BlockStorage());
    EXPECT_FALSE(Tutorials()->IsActive());

    // Finished tutorials stay finished.
    SaveAndRestart();
    EXPECT_FALSE(Tutorials()->IsActive());
}

}  // namespace
