// The developer keys in the running game: pressed and released through the same input path as the window.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "framework/model/Models.h"
#include "game/session/Cheats.h"
#include "game/session/CoinContainer.h"
#include "game/session/save/GameSave.h"
#include "game/world/restaurant/CookComponent.h"
#include "game/world/restaurant/CookOutComponent.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Engine::KeyCode;
using Game::Scripts::GameParamType;
using GameSessionSupport::GameSession;

// Starts a loaded game for each test and drives the developer keys through Engine::Input. The
// tests are skipped when the keys are disabled.
class CheatsTest : public testing::Test, public GameSession {
protected:
    void SetUp() override {
        if (!Game::Scripts::Cheats::Enabled()) {
            GTEST_SKIP() << "the developer keys are built out";
        }
        StartGame();
        ASSERT_TRUE(Loaded());
    }
    // The time scale is engine-wide state that these tests change; without the reset, a pause or
    // speed-up could carry over into later tests.
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    // Runs one frame after the key change, so the game has handled it by the time the test checks
    // the result.
    void Press(KeyCode key) {
        Engine::Input::Current().PressKey(key);
        Frame();
    }
    void Release(KeyCode key) {
        Engine::Input::Current().ReleaseKey(key);
        Frame();
    }
    // Press and release fall in separate frames, so the game sees both the key going down and the
    // key coming up.
    void Tap(KeyCode key) {
        Press(key);
        Release(key);
    }
};

TEST_F(CheatsTest, TimeScaleKeysToggleAgainstWhatIsRunning) {
    struct Case {
        std::vector<KeyCode> keys;
        float scale;
    };
    // Starting from 1, F11 gives 3, and F12 then finds a speed-up running and returns to 1 rather
    // than going to 10. In the last case the first P takes 3 down to 0 and the second returns to
    // 1, not 3: ending a pause doesn't bring the earlier speed back.
    const std::vector<Case> cases = {
        {{KeyCode::P}, 0.0f},                  // pause
        {{KeyCode::P, KeyCode::P}, 1.0f},      // and back
        {{KeyCode::F11}, 3.0f},                // speed-up
        {{KeyCode::F12}, 10.0f},               // the faster one
        {{KeyCode::F11, KeyCode::F12}, 1.0f},  // the second sees a speed-up running and ends it
        {{KeyCode::F11, KeyCode::P}, 0.0f},    // P during a speed-up pauses
        {{KeyCode::F11, KeyCode::P, KeyCode::P}, 1.0f},
    };
    for (const Case& c : cases) {
        // The keys toggle against the current scale, so each case has to start from normal speed.
        Engine::Time::SetTimeScale(1.0f);
        for (const KeyCode key : c.keys) {
            Tap(key);
        }
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), c.scale) << "after " << c.keys.size() << " keys";
    }
}

TEST_F(CheatsTest, PauseStopsTheAutosave) {
    RunSeconds(0.5f);
    Tap(KeyCode::P);
    // Read once the pause is in force; the 0.5 s run before it has already moved the game on, and
    // twice the save delay then passes without the value changing.
    const float countdown = Game::Scripts::GameSave::SaveDelay();
    RunSeconds(2.0f * Game::Scripts::GameSave::SAVE_DELAY);
    EXPECT_FLOAT_EQ(Game::Scripts::GameSave::SaveDelay(), countdown);
}

TEST_F(CheatsTest, MoneyComesOnPressAndResourcesOnRelease) {
    const float money = Stock(GameParamType::Soft);
    Press(KeyCode::S);
    // The money is there in the frame of the press, while the key is still down.
    EXPECT_FLOAT_EQ(Stock(GameParamType::Soft), money + 500.0f);
    Release(KeyCode::S);

    const std::vector<std::pair<KeyCode, GameParamType>> resources = {{KeyCode::Alpha1, GameParamType::Wood},
                                                                      {KeyCode::Alpha2, GameParamType::Stone},
                                                                      {KeyCode::Alpha3, GameParamType::Iron},
                                                                      {KeyCode::Alpha4, GameParamType::Fish}};
    for (const auto& [key, type] : resources) {
        const float before = Stock(type);
        Press(key);
        // Holding for half a second shows that neither the press nor the frames after it add
        // anything.
        RunSeconds(0.5f);
        EXPECT_FLOAT_EQ(Stock(type), before) << "held, nothing yet";
        Release(key);
        EXPECT_FLOAT_EQ(Stock(type), before + 500.0f);
    }
}

TEST_F(CheatsTest, MDropsAHundredCoinsOnRelease) {
    auto coins = GeneralTools::Model::Models::Get<Game::Scripts::CoinContainer>();
    ASSERT_TRUE(coins);
    const std::size_t before = coins->Coins().size();
    Press(KeyCode::M);
    EXPECT_EQ(coins->Coins().size(), before);
    Release(KeyCode::M);
    // Release runs a single frame, so all hundred coins are added within it.
    EXPECT_EQ(coins->Coins().size(), before + 100);
}

// The kitchen helper on the restaurant's map: real raw items on a built kitchen's stack, which it cooks.
class CheatsKitchenTest : public testing::Test, public GameSession {
protected:
    void SetUp() override {
        StartGameOn("restaurant");
        ASSERT_TRUE(Loaded());
    }
    static Game::Scripts::CookComponent& Kitchen() {
        return *Station(Game::Scripts::PointType::Cook).GetComponent<Game::Scripts::CookComponent>();
    }
};

TEST_F(CheatsKitchenTest, AddResourcesLaysRealRawItemsOnEveryBuiltKitchen) {
    Game::Scripts::Cheats::AddResources();
    EXPECT_TRUE(Kitchen().Items().empty()) << "a kitchen still to be bought takes nothing";

    TheGame()->AddResource(GameParamType::Wood, 50.0f);
    ASSERT_TRUE(BuyStation(Station(Game::Scripts::PointType::Cook), 60.0f));
    Game::Scripts::Cheats::AddResources();
    auto& kitchen = Kitchen();
    // Counted before another frame runs, so no item can have been cooked away yet, and the earlier
    // call on the unbuilt kitchen left nothing over.
    ASSERT_EQ(kitchen.Items().size(), static_cast<size_t>(Game::Scripts::Cheats::ITEMS_PER_KITCHEN));
    for (Game::Scripts::ICollectableItem* item : kitchen.Items()) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Type(), kitchen.InResourceType());
        EXPECT_EQ(item->GetTransform()->Parent(), kitchen.ParentTransform());
    }
    EXPECT_TRUE(kitchen.IsCooking());
    auto* tray = Station(Game::Scripts::PointType::Cook).GetComponent<Game::Scripts::CookOutComponent>();
    RunUntil([&] { return !tray->Items().empty(); }, 10.0f);
    // The run can also end at its limit of 10, so the tray is checked again.
    EXPECT_FALSE(tray->Items().empty()) << "the kitchen cooks them";
}

}  // namespace
