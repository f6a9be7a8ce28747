/*
 * Pins the integers behind a handful of game enumerators and checks the engine helpers that turn
 * enum values into names and JSON and back. Numbers without an enumerator must survive both
 * directions, and flags must stay combinable bits. A renumbered or renamed enumerator fails here
 * before it can change the meaning of stored data.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/core/Json.h"
#include "game/core/GameLayers.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/enums/GameFlag.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/enums/InteractableObjectType.h"
#include "game/core/enums/PointType.h"
#include "game/core/enums/UnitType.h"
#include "game/core/interfaces/IAttackTarget.h"
#include "game/core/interfaces/IModelWithParam.h"
#include "game/core/interfaces/IPurchaseUI.h"
#include "game/core/interfaces/IStorage.h"
#include "game/core/interfaces/IUnitViewComponent.h"
#include "game/core/interfaces/IWithInteractiveView.h"

namespace {

using namespace Game::Scripts;

TEST(GameEnumsTest, NamesAndValuesAsTheGameExchangesThem) {
    EXPECT_EQ(static_cast<int>(GameParamType::ExpToLevelUp), 48);
    EXPECT_EQ(static_cast<int>(GameParamType::PickUpgradeLevel), 152);
    EXPECT_EQ(static_cast<int>(GameEvents::StartNight), 41);
    EXPECT_EQ(static_cast<int>(PointType::Towers), 18);
    EXPECT_EQ(static_cast<int>(UnitType::EnemyDefender), 6);
    EXPECT_EQ(static_cast<int>(InteractableObjectType::NPC), 100);
    EXPECT_EQ(Engine::EnumName(GameEvents::Rate_us), "Rate_us");
    GameParamType parsed{};
    ASSERT_TRUE(Engine::EnumParse("Skins", parsed));
    EXPECT_EQ(parsed, GameParamType::Skins);
}

TEST(GameEnumsTest, UnnamedIntegersAreCarriedAsTheirValue) {
    PointType type{};
    // No enumerator is needed for 77: parsing keeps the raw integer, EnumName falls back to its
    // digits, and writing gives the same text, so an unknown number is not lost in a round trip.
    Engine::FromJsonText("77", type);
    EXPECT_EQ(static_cast<int>(type), 77);
    EXPECT_EQ(Engine::EnumName(type), "77");
    EXPECT_EQ(Engine::ToJsonText(type), "77");
}

TEST(GameEnumsTest, FlagsAreSingleBitsThatCombine) {
    for (const auto& entry : Engine::EnumEntries<GameFlag>()) {
        // Clearing the lowest set bit leaves 0 only for a power of two or for 0 itself: 8 & 7 is
        // 0, while 6 & 5 is 4 and would fail. An entry of value 0 passes too.
        const auto bits = static_cast<unsigned>(entry.Value);
        EXPECT_EQ(bits & (bits - 1), 0u) << entry.Name;
    }
    // The combination has no enumerator of its own, so its name is built from the names of its
    // bits, joined by a comma and a space.
    const auto combined = static_cast<GameFlag>(static_cast<int>(GameFlag::TutorialStep1) |
                                                static_cast<int>(GameFlag::AllAdsRemoved));
    EXPECT_EQ(Engine::EnumName(combined), "TutorialStep1, AllAdsRemoved");
    EXPECT_EQ(GameLayers::ENEMY_MASK, 8192);
}

}  // namespace
