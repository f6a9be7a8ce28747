/*
 * Checks that a cleared units record goes back to its fresh values and that a saved JSON text
 * fills the record again by key.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "game/units/UnitsSaveData.h"

namespace Game::Scripts {
namespace {

TEST(UnitsSaveDataTest, FreshAndClearedRecordsAreAnUntouchedRegion) {
    UnitsSaveData data;
    EXPECT_EQ(Engine::ToJson(data).dump(), R"({"Allies":{"All":0,"Army":0},"EnemiesOnBase":-1})");
    // None of these three values is a default, so a field that Clear skipped would show.
    data.Allies.All = 4;
    data.Allies.Army = 2;
    data.EnemiesOnBase = 3;
    data.Clear();
    EXPECT_EQ(data.Allies.All, 0);
    EXPECT_EQ(data.Allies.Army, 0);
    EXPECT_EQ(data.EnemiesOnBase, -1);
}

TEST(UnitsSaveDataTest, ReadsTheSavedKeys) {
    UnitsSaveData data;
    Engine::FromJson(Engine::Json::parse(R"({"Allies":{"All":5,"Army":1},"EnemiesOnBase":2})"), data);
    EXPECT_EQ(data.Allies.All, 5);
    EXPECT_EQ(data.Allies.Army, 1);
    EXPECT_EQ(data.EnemiesOnBase, 2);
}

}  // namespace
}  // namespace Game::Scripts
