// The tutorials in the running first region, played headless: a new game runs none; a save that lacks the
// first tutorial's flag shows its hint and drops the start money with the arrows pointing at it, and the
// first pick-up ends it for good; a save that lacks the second tutorial's flag on a map without its station
// starts nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/ui/GameUI.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/tutorial/TutorialArrowModel.h"
#include "game/presentation/tutorial/TutorialModel.h"
#include "game/presentation/tutorial/TutorialWindow.h"
#include "game/presentation/views/CoinView.h"
#include "game/presentation/views/MapView.h"
#include "game/presentation/views/PlayerArrow.h"
#include "game/presentation/views/UnitView.h"
#include "game/session/CoinContainer.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::CoinContainer;
using Game::Scripts::GameEvents;
using Game::Scripts::GameFlag;
using Game::Scripts::GameParamType;
using Game::Scripts::TutorialModel;
using Game::Scripts::TutorialWindow;
using GameSessionSupport::GameSession;
using GeneralTools::Model::Models;

constexpr float WALK_LIMIT = 20.0f;
constexpr float PICK_UP_LIMIT = 10.0f;
// The coins fall around the spot.
constexpr float DROP_RADIUS = 2.0f;
constexpr float LANDING_LIMIT = 5.0f;

class FirstTutorialTest : public testing::Test, public GameSession {
protected:
    static std::shared_ptr<TutorialModel> Tutorials() { return Models::Get<TutorialModel>(); }
    static TutorialWindow* Window() { return Tutorials()->Window(); }
    static glm::vec3 CoinSpot() { return Map()->View()->TutorialSpawnSoft()->Position(); }

    // A saved game that lacks the flag, loaded.
    void RestartWithout(GameFlag flag) {
        TheGame()->Flags.Clear(flag);
        SaveAndRestart();
    }

    // A coin can be picked up once it lies on the ground.
    static bool Landed(const std::shared_ptr<Game::Scripts::CoinModel>& coin) {
        const Engine::BoxCollider* box = coin->View()->BoxCollider();
        return box != nullptr && box->Enabled();
    }

    static float Flat(const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }
};

TEST_F(FirstTutorialTest, ANewGameRunsNoTutorial) {
    StartGame();
    EXPECT_FALSE(Tutorials()->IsActive());
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Window()->IsOpened());
}

TEST_F(FirstTutorialTest, TheMoneyTutorialShowsItsHintDropsTheCoinsAndEndsOnThePickUp) {
    StartGame();
    RestartWithout(GameFlag::TutorialStep1);
    ASSERT_TRUE(Tutorials()->IsActive());
    ASSERT_TRUE(Window()->IsOpened());
    EXPECT_TRUE(Window()->ShortTutorShown());
    EXPECT_EQ(Window()->ShortTutorText(), "Pick up the money");

    const auto& coins = Models::Get<CoinContainer>()->Coins();
    EXPECT_EQ(static_cast<int>(coins.size()), TheGame()->Balance->StartSoft);
    for (const auto& coin : coins) {
        EXPECT_LT(Flat(coin->View()->GetTransform()->Position(), CoinSpot()), DROP_RADIUS);
    }
    const auto* arrow = Tutorials()->GetTutorialArrowModel()->View();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->Shown());
    EXPECT_EQ(arrow->GetTransform()->Position(), CoinSpot() + glm::vec3(0.0f, 1.0f, 0.0f));
    const auto* playerArrow = TheGame()->Player()->View()->GetPlayerArrow();
    EXPECT_EQ(playerArrow->Target(), Map()->View()->TutorialSpawnSoft());

    // A pick-up in the frame the step was set up does not end it.
    GeneralTools::AppEventsProvider::TriggerEvent(GameEvents::CollectMoney, {});
    EXPECT_TRUE(Tutorials()->IsActive());

    // The coins land anywhere round the spot, and the spot itself may be out of every coin's reach: the
    // player walks onto one once they lie on the ground.
    const float money = Stock(GameParamType::Soft);
    RunUntil([&] { return std::ranges::all_of(coins, Landed); }, LANDING_LIMIT);
    ASSERT_TRUE(std::ranges::all_of(coins, Landed));
    ASSERT_FALSE(coins.empty());
    ASSERT_TRUE(WalkTo(coins.front()->View()->GetTransform()->Position(), 0.3f, WALK_LIMIT));
    RunUntil([] { return !Tutorials()->IsActive(); }, PICK_UP_LIMIT);
    EXPECT_FALSE(Tutorials()->IsActive());
    EXPECT_GT(Stock(GameParamType::Soft), money);
    EXPECT_TRUE(TheGame()->Flags.Has(GameFlag::TutorialStep1));
    EXPECT_TRUE(Game::Scripts::GameSave::Load()->Game->Flags.Has(GameFlag::TutorialStep1));
    EXPECT_FALSE(Window()->IsOpened());
    EXPECT_FALSE(arrow->Shown());
    EXPECT_EQ(playerArrow->Target(), nullptr);

    SaveAndRestart();
    EXPECT_FALSE(Tutorials()->IsActive());
    EXPECT_FALSE(Window()->IsOpened());
}

TEST_F(FirstTutorialTest, ATutorialWhoseStationIsNotOnTheMapIsLeftForLater) {
    StartGame();
    // Below the start money, which the second tutorial would top up.
    TheGame()->SpendMoney(Stock(GameParamType::Soft) - 3.0f);
    Engine::LogCapture log;
    RestartWithout(GameFlag::TutorialStep2);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Warning,
                     "Tutorial BuildFishermanPoint is not started: the map has no station Fisherman"));
    EXPECT_FALSE(Tutorials()->IsActive());
    EXPECT_FALSE(Window()->IsOpened());
    EXPECT_FALSE(TheGame()->Flags.Has(GameFlag::TutorialStep2));
    EXPECT_EQ(Stock(GameParamType::Soft), 3.0f);
}

}  // namespace
