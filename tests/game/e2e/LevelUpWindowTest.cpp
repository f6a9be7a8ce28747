// The level-up window in the running first region, played headless: reaching level 2 opens it, its
// rewards are revealed one after another, and the claim pays them; a close during the reveal still pays
// the whole record, once. Level 2 is also earned by paying tiles in, and a tap on the claim pays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/GameUI.h"
#include "game/core/BalanceAccess.h"
#include "game/presentation/overlays/ResourceBubbleUI.h"
#include "game/presentation/overlays/ResourceBubblesContainer.h"
#include "game/presentation/windows/LevelUpWindow.h"
#include "game/session/GameData.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::GameParamType;
using Game::Scripts::LevelUpReward;
using Game::Scripts::LevelUpWindow;
using GameSessionSupport::GameSession;
using GeneralTools::UI::GameUI;

class LevelUpWindowTest : public testing::Test, public GameSession {
protected:
    // Set before the game starts, so the scripted player leaves the claim button alone and the
    // tests decide when the rewards are claimed.
    LevelUpWindowTest() { ClaimLevelUps = false; }

    static LevelUpWindow& Window() {
        auto* window = GameUI::Get<LevelUpWindow>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Returns a reference into the balance. For a level without a record it reports a failure and
    // returns a static empty one, so that the caller's reference stays valid.
    static const LevelUpReward& RewardOf(int level) {
        for (const LevelUpReward& record : Game::Scripts::CurrentBalance().LevelUpRewards) {
            if (record.Level == level) {
                return record;
            }
        }
        ADD_FAILURE() << "no rewards for level " << level;
        static const LevelUpReward none;
        return none;
    }

    void ReachLevel2() {
        // Raises the level parameter directly, with no experience involved. The check for level 1
        // makes sure that this single step is the one that reaches level 2.
        auto level = TheGame()->CurrentData->GetParam(GameParamType::PlayerLevel, true);
        ASSERT_EQ(level->Level(), 1);
        level->IncLevel();
        ASSERT_EQ(level->Level(), 2);
    }

    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const auto& entry : Window().Entries()) {
            // An entry that no longer exists is written as "gone", so it appears in the failed
            // comparison instead of being dereferenced.
            texts.push_back(entry ? entry->AmountText() : "gone");
        }
        return texts;
    }
};

TEST_F(LevelUpWindowTest, Level2RevealsItsRewardsOneByOneAndTheClaimPaysThem) {
    StartGame();
    ASSERT_TRUE(Loaded());
    const LevelUpReward& reward = RewardOf(2);
    // With a single reward, finding one entry early in the reveal would not show that they come
    // one at a time.
    ASSERT_GE(reward.Rewards.size(), 2u);
    std::vector<float> before;
    for (const auto& item : reward.Rewards) {
        // Stocks are kept in the order of the rewards, so index i means the same item in both
        // lists. The sums checked later hold only if no resource occurs twice in the record.
        before.push_back(Stock(item.ResourceType));
    }
    LevelUpWindow& window = Window();
    EXPECT_FALSE(window.IsOpened());

    ReachLevel2();
    EXPECT_TRUE(window.IsOpened());
    EXPECT_TRUE(window.Revealing());
    // The button is hidden by a scale of zero and not by being switched off; the same scale must
    // read 1 once the reveal is over.
    EXPECT_EQ(window.ClaimButton()->CachedTransform()->LocalScale().x, 0.0f) << "hidden while revealing";
    RunSeconds(0.1f);
    EXPECT_EQ(window.Entries().size(), 1u) << "one entry at a time";

    RunUntil([&] { return !window.Revealing(); }, 10.0f);
    // Lets the claim button grow to its full size after the last entry.
    RunSeconds(1.0f);
    std::vector<std::string> expected;
    for (const auto& item : reward.Rewards) {
        // A reward of 50 is expected to read "X50".
        expected.push_back("X" + std::to_string(item.Value));
    }
    EXPECT_EQ(Shown(), expected);
    EXPECT_FLOAT_EQ(window.ClaimButton()->CachedTransform()->LocalScale().x, 1.0f);
    for (size_t i = 0; i < reward.Rewards.size(); ++i) {
        EXPECT_FLOAT_EQ(Stock(reward.Rewards[i].ResourceType), before[i]) << "paid only at the claim";
    }

    window.ClaimButton()->SimulateClick();
    RunSeconds(0.5f);
    EXPECT_FALSE(window.IsOpened());
    EXPECT_TRUE(window.Entries().empty());
    EXPECT_FALSE(window.HasLevelReward());
    for (size_t i = 0; i < reward.Rewards.size(); ++i) {
        EXPECT_FLOAT_EQ(Stock(reward.Rewards[i].ResourceType), before[i] + reward.Rewards[i].Value);
    }
}

TEST_F(LevelUpWindowTest, AClosedRevealPaysTheWholeRecordOnce) {
    StartGame();
    ASSERT_TRUE(Loaded());
    const LevelUpReward& reward = RewardOf(2);
    std::vector<float> before;
    for (const auto& item : reward.Rewards) {
        before.push_back(Stock(item.ResourceType));
    }
    LevelUpWindow& window = Window();
    ReachLevel2();
    RunSeconds(0.1f);
    ASSERT_TRUE(window.Revealing());
    // The close has to come while some rewards are still unrevealed, otherwise the test would not
    // show that those are paid too.
    ASSERT_LT(window.Entries().size(), reward.Rewards.size());

    window.Close();
    // The second close must add nothing: a stock of 10 with a reward of 50 has to end at 60, not
    // 110.
    window.Close();
    // Enough time for another entry to appear if the reveal were still running behind the closed
    // window.
    RunSeconds(3.0f);
    EXPECT_FALSE(window.Revealing());
    EXPECT_TRUE(window.Entries().empty()) << "the reveal stopped at the close";
    for (size_t i = 0; i < reward.Rewards.size(); ++i) {
        EXPECT_FLOAT_EQ(Stock(reward.Rewards[i].ResourceType), before[i] + reward.Rewards[i].Value);
    }
}

TEST_F(LevelUpWindowTest, PayingTilesInEarnsLevel2WhoseWindowATapClaims) {
    StartGame();
    ASSERT_TRUE(Loaded());
    const LevelUpReward& reward = RewardOf(2);
    LevelUpWindow& window = Window();
    // Stocks up enough wood that the tiles can be paid for without cutting trees.
    TheGame()->AddResource(GameParamType::Wood, 200.0f);
    for (const int tile : {2, 3, 4, 5, 6, 7}) {
        // Checked before each tile, so no more tiles are opened once level 2 is reached; how many
        // it takes depends on the experience they give.
        if (PlayerExperience().Level >= 2) {
            break;
        }
        ASSERT_TRUE(OpenTileOnPad(tile, 30.0f)) << "tile " << tile;
    }
    RunUntil([&] { return window.IsOpened(); }, 10.0f);
    ASSERT_EQ(PlayerExperience().Level, 2) << "the paid tiles' experience raises the level";
    ASSERT_TRUE(window.IsOpened()) << "the level rise opens the window";
    RunUntil([&] { return !window.Revealing(); }, 10.0f);
    RunSeconds(1.0f);
    // Read only now, because paying for the tiles has changed the stocks since the test began.
    std::vector<float> before;
    for (const auto& item : reward.Rewards) {
        before.push_back(Stock(item.ResourceType));
    }
    auto* bubbles = GameUI::Get<Game::Scripts::ResourceBubblesContainer>();
    ASSERT_NE(bubbles, nullptr);
    const auto flying = [bubbles] {
        return std::count_if(bubbles->Bubbles().begin(), bubbles->Bubbles().end(), [](const auto* bubble) {
            // Only money icons visible in the scene count; an icon that is switched off, itself or
            // through a parent, does not.
            return bubble->Owner()->ActiveInHierarchy() &&
                   bubble->BubbleType() == Game::Scripts::BubbleTypes::Soft;
        });
    };
    const auto flyingBefore = flying();
    // Taps the button's rectangle on the screen, where the other test calls its click directly.
    // The icons are counted right after the tap, before any more time is run.
    TapOn(*window.ClaimButton()->GetComponent<Engine::RectTransform>());
    EXPECT_GT(flying(), flyingBefore) << "the claimed money flies to the HUD as icons";
    RunSeconds(0.5f);
    EXPECT_FALSE(window.IsOpened()) << "a finger's tap on the claim closes the window";
    for (size_t i = 0; i < reward.Rewards.size(); ++i) {
        EXPECT_FLOAT_EQ(Stock(reward.Rewards[i].ResourceType), before[i] + reward.Rewards[i].Value);
    }
}

// The scripted player presses the claim once everything is shown, so a long scripted run goes on playing.
class ScriptedLevelUpTest : public testing::Test, public GameSession {};

TEST_F(ScriptedLevelUpTest, TheScriptedPlayerClaimsARevealedLevelUp) {
    StartGame();
    ASSERT_TRUE(Loaded());
    const float soft = Stock(GameParamType::Soft);
    TheGame()->CurrentData->GetParam(GameParamType::PlayerLevel, true)->IncLevel();
    auto* window = GameUI::Get<LevelUpWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Revealing());
    // Nothing in this test presses the claim, so the window closes within the limit only if the
    // scripted player does it.
    RunUntil([&] { return !window->IsOpened() && !window->Revealing(); }, 10.0f);
    EXPECT_FALSE(window->IsOpened());
    // Needs the level 2 rewards to include money; the exact amounts are checked in the tests
    // above.
    EXPECT_GT(Stock(GameParamType::Soft), soft);
}

}  // namespace
