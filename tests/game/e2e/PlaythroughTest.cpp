// A new game played through as a steady player would, with no stock granted by the test: every region can
// be finished from what its own map yields, in game time, through the camp's guards and the flag.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "engine/core/EnumNames.h"
#include "framework/tools/Random.h"
#include "framework/ui/GameUI.h"
#include "game/presentation/views/InteractiveView.h"
#include "game/session/InputModel.h"
#include "game/world/NextLevelPointComponent.h"
#include "tools/autoplay/GameSession.h"

namespace {

using GameSessionSupport::GameSession;

// Game time one region may take at most: far more than a steady player needs.
constexpr float REGION_LIMIT = 120.0f * 60.0f;
constexpr int REGIONS = 3;

// Region 1 alone is some forty minutes of game time: about seven minutes of wall time under the
// sanitizers, against a quarter of a minute in the normal suite, which plays both runs.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UNDER_SANITIZER = true;
#else
constexpr bool UNDER_SANITIZER = false;
#endif

class PlaythroughTest : public testing::Test, public GameSession {
protected:
    void SetUp() override {
        if (UNDER_SANITIZER) {
            GTEST_SKIP()
                << "regions of game time are too long under the sanitizer; the normal suite plays them";
        }
        SeedTheRun();
    }

    // A run is as repeatable as its random draws: each prints its seed, and FRONTIER_SEED=<seed> plays
    // that run again. Printed unbuffered, so that a crash does not swallow it.
    static void SeedTheRun() {
        const char* given = std::getenv("FRONTIER_SEED");
        const uint64_t seed = given != nullptr ? std::stoull(given) : std::random_device{}();
        GeneralTools::Tools::Random::SetSeed(seed);
        std::cerr << "random seed " << seed << "\n";
    }

    // Where a player stuck in the region stands: its tiles, the camp, the flag and the stock.
    static std::string Progress() {
        std::string text = std::to_string(OpenTiles()) + " tiles open, closed:";
        for (const auto& tile : Map()->Tiles()->Tiles()) {
            if (tile->IsClosed()) {
                text += " " + std::to_string(tile->Id()) + (TileShown(tile->Id()) ? "(shown)" : "");
            }
        }
        int standing = 0;
        for (const auto& guard : Camp().Guards()) {
            standing += guard && guard->Alive() ? 1 : 0;
        }
        text += "; guards standing " + std::to_string(standing) + "; flag built " +
                std::to_string(Flag().Builded()) + "; stock";
        using Game::Scripts::GameParamType;
        for (const GameParamType type : {GameParamType::Wood, GameParamType::Stone, GameParamType::Iron}) {
            text += " " + std::to_string(static_cast<int>(Stock(type)));
        }
        auto* flag = Flag().GetComponent<Game::Scripts::NextLevelPointComponent>();
        text += "; armed " + std::to_string(flag && flag->PadArmed());
        text += "; to pad " + std::to_string(glm::distance(
                                  Player(), Flag().View()->Interactive()->GetTransform()->Position()));
        text += "; pad active " + std::to_string(Flag().View()->Interactive()->Owner()->ActiveInHierarchy());
        text += "; alive " + std::to_string(TheGame()->Player()->Alive());
        if (const auto target = TheGame()->Player()->Target()) {
            const glm::vec3 at = target->Point()->Position();
            text += std::string("; aiming at a ") + Engine::EnumName(target->GetTargetType()) + " at " +
                    std::to_string(at.x) + "," + std::to_string(at.z);
        }
        const auto input = GeneralTools::Model::Models::Get<Game::Scripts::InputModel>();
        text += std::string("; input ") + (input ? Engine::EnumName(input->State()) : "none");
        text += "; player at " + std::to_string(Player().x) + "," + std::to_string(Player().z);
        for (const auto& window : GeneralTools::UI::GameUI::AllWindows()) {
            if (window.Get() && window.Get()->IsOpened()) {
                text += std::string("; open ") + typeid(*window.Get()).name();
            }
        }
        return text;
    }
};

TEST_F(PlaythroughTest, ANewGameFinishesTheFirstRegionAndStandsInTheSecond) {
    StartGame();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(PlayRegion(REGION_LIMIT)) << "region 1 was not finished: " << Progress();
    EXPECT_EQ(TheGame()->CurrentData->Region(), 2);
}

TEST_F(PlaythroughTest, ANewGameReachesTheLastFlagOfEveryRegion) {
    StartGame();
    ASSERT_TRUE(Loaded());
    for (int region = 1; region <= REGIONS; ++region) {
        ASSERT_EQ(TheGame()->CurrentData->Region(), region);
        const float start = Seconds();
        ASSERT_TRUE(PlayRegion(REGION_LIMIT)) << "region " << region << " was not finished: " << Progress();
        std::cout << "region " << region << " took " << (Seconds() - start) / 60.0f
                  << " minutes of game time\n";
    }
    // After the last region its flag leads into it again.
    EXPECT_EQ(TheGame()->CurrentData->Region(), REGIONS);
}

}  // namespace
