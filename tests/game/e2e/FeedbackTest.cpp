// What a player feels and sees of the first minutes, played headless: a light pulse on every tool hit and
// every take of a paying-in zone (none once vibration is off), the paid wood flying as items to the pad,
// and the rod's cast.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/platform/Haptics.h"
#include "game/core/interfaces/GameServices.h"
#include "game/core/interfaces/IInteractablePlayer.h"
#include "game/core/save/GameSettings.h"
#include "game/presentation/views/ResourceView.h"
#include "game/presentation/views/UnitView.h"
#include "game/session/MainGame.h"
#include "tools/autoplay/GameSession.h"

namespace {

using Game::Scripts::CollectableItemType;
using Game::Scripts::GameParamType;
using Game::Scripts::GameServices;
using Game::Scripts::GameSettings;
using Game::Scripts::ResourceView;
using GameSessionSupport::GameSession;

// Tile 2 lies south of the open starting pair and costs 10 wood.
constexpr int FIRST_PAID_TILE = 2;
constexpr float WALK_LIMIT = 20.0f;
constexpr float CUT_LIMIT = 120.0f;
constexpr float PAY_LIMIT = 30.0f;

class FeedbackTest : public testing::Test, public GameSession {
protected:
    static const Engine::RecordingHaptics& Recorded() {
        return dynamic_cast<const Engine::RecordingHaptics&>(Engine::Haptics::Current());
    }
    static size_t Pulses(Engine::HapticPulse kind = Engine::HapticPulse::Light) {
        const auto& pulses = Recorded().Pulses();
        return static_cast<size_t>(std::count(pulses.begin(), pulses.end(), kind));
    }

    // Works the nearest standing tree until one more hit has landed; returns the wood it gave.
    float HitATree() {
        const auto tree = NearestStandingTree();
        EXPECT_TRUE(tree);
        if (!tree) {
            return 0.0f;
        }
        EXPECT_TRUE(WalkTo(PositionOf(*tree), REACH, WALK_LIMIT));
        const float before = Stock(GameParamType::Wood);
        RunUntil([&] { return Stock(GameParamType::Wood) > before; }, CUT_LIMIT);
        return Stock(GameParamType::Wood) - before;
    }

    // Wood items flying under the scene's container of resource items.
    static int WoodInTheAir() {
        int flying = 0;
        Engine::Transform* root = Game::Scripts::MainGame::ResourceContainer();
        for (int i = 0; root != nullptr && i < root->ChildCount(); ++i) {
            auto* item = root->GetChild(i)->Owner()->GetComponent<ResourceView>();
            if (item != nullptr && item->Owner()->ActiveSelf() && item->Type() == CollectableItemType::Wood &&
                item->Point() == nullptr) {
                ++flying;
            }
        }
        return flying;
    }
};

TEST_F(FeedbackTest, ToolHitsAndTakesPulseLightlyThePaidWoodFliesAndNothingPulsesWithVibrationOff) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_FALSE(GameSettings::Instance().IsVibrationOff());
    ASSERT_TRUE(Recorded().Pulses().empty());

    // Every hit gives one pulse (a hit whose share rounds to no wood too).
    size_t hits = 0;
    while (Stock(GameParamType::Wood) < 10.0f && hits < 40) {
        const size_t before = Pulses();
        ASSERT_GT(HitATree(), 0.0f);
        ++hits;
        EXPECT_GT(Pulses(), before);
    }
    RunSeconds(2.0f);  // the last logs reach the player
    const size_t afterHits = Pulses();

    // Paying in: a pulse per take, each take a wood item in the air that counts when it lands.
    auto& tile = Tile(FIRST_PAID_TILE);
    ASSERT_TRUE(WalkTo(PadPosition(tile), 0.3f, WALK_LIMIT));
    int mostInTheAir = 0;
    bool creditLagsTheTake = false;
    RunUntil(
        [&] {
            mostInTheAir = std::max(mostInTheAir, WoodInTheAir());
            const auto& cost = tile.Data()->Cost.front();
            creditLagsTheTake = creditLagsTheTake || cost.FakeAmount < cost.Amount;
            return !tile.IsClosed();
        },
        PAY_LIMIT);
    ASSERT_FALSE(tile.IsClosed());
    EXPECT_GE(mostInTheAir, 1);
    EXPECT_TRUE(creditLagsTheTake) << "a take counts when its item lands, not when it leaves";
    EXPECT_EQ(WoodInTheAir(), 0);
    // 10 wood goes in takes of 1: ten light pulses; the opening tile gives its medium one.
    EXPECT_EQ(Pulses(), afterHits + 10);
    EXPECT_EQ(Pulses(Engine::HapticPulse::Medium), 1u);

    GameSettings::Instance().SetVibration(true);
    const size_t beforeSilence = Recorded().Pulses().size();
    ASSERT_GT(HitATree(), 0.0f);
    EXPECT_EQ(Recorded().Pulses().size(), beforeSilence);
}

TEST_F(FeedbackTest, TheRodCastsWhenTheFishingPlayerAsksForIt) {
    StartGame();
    ASSERT_TRUE(Loaded());
    auto* player = GameServices::Current().InteractablePlayer();
    ASSERT_NE(player, nullptr);
    auto* view = TheGame()->Player()->View();
    ASSERT_NE(view, nullptr);
    auto* rod = view->Owner()->GetComponentInChildren<Engine::Animation>(true);
    ASSERT_NE(rod, nullptr) << "the player's rod carries its cast";
    EXPECT_FALSE(rod->IsPlaying());
    player->PlayFishingRodAnimation();
    EXPECT_TRUE(rod->IsPlaying("Cast"));
}

}  // namespace
