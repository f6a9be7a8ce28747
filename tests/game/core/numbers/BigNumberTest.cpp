/*
 * Exercises a number that keeps a source value beside a boosted value, and the typed, levelled
 * parameter built on it. The cases cover rounding, plain text, boost arithmetic, change events and
 * JSON. Event checks attach counters first and then compare the totals after each step, so the
 * steps inside a test depend on their order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Json.h"
#include "game/core/numbers/GameParam.h"

namespace {

using Game::Scripts::BigNumber;
using Game::Scripts::GameParam;
using Game::Scripts::GameParamType;

struct Counter {
    int updates = 0;
    int levels = 0;
};

// The handlers keep a reference to the counter, so it must stay alive for as long as the parameter
// can raise events.
void Watch(GameParam& param, Counter& counter) {
    param.UpdatedEvent.Add([&counter] { ++counter.updates; });
    param.LevelChanged.Add([&counter] { ++counter.levels; });
}

struct IntValueCase {
    const char* name;
    float value;
    int expected;
};

class IntValueTest : public testing::TestWithParam<IntValueCase> {};

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding away from zero would
// give 3 and 4. The sign does not matter, so -2.5 gives -2.
TEST_P(IntValueTest, RoundsHalvesToEven) {
    EXPECT_EQ(BigNumber(GetParam().value).IntValue(), GetParam().expected);
}

struct TextCase {
    const char* name;
    float value;
    const char* expected;
};

class BigNumberTextTest : public testing::TestWithParam<TextCase> {};

// The value's text has every digit: a stock of 1234567 does not read as 1.23457e+06.
TEST_P(BigNumberTextTest, WritesThePlainNumber) {
    EXPECT_EQ(BigNumber(GetParam().value).ToString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, BigNumberTextTest,
                         testing::Values(TextCase{"SevenDigits", 1234567.0f, "1234567"},
                                         TextCase{"Millions", 25000000.0f, "25000000"},
                                         TextCase{"Fraction", 12.25f, "12.25"},
                                         TextCase{"Negative", -3.0f, "-3"}),
                         [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Numbers, IntValueTest,
                         testing::Values(IntValueCase{"TwoAndAHalf", 2.5f, 2},
                                         IntValueCase{"ThreeAndAHalf", 3.5f, 4},
                                         IntValueCase{"MinusTwoAndAHalf", -2.5f, -2},
                                         IntValueCase{"BelowHalf", 7.49f, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BigNumberTest, BoostedNumberChangesByTheUnboostedDelta) {
    // A boost factor arrives only from data.
    BigNumber number;
    Engine::FromJson(Engine::Json::parse(R"({"_sourceValue": 10, "_value": 20, "_boostK": 2})"), number);
    EXPECT_EQ(number.BoostK(), 2);
    // GetValue only applies the factor to its argument, 3 * 2 = 6, and does not read the stored
    // 20.
    EXPECT_DOUBLE_EQ(number.GetValue(3), 6);
    // The same raw 5 is added to both fields: the source goes from 10 to 15 and the value from 20
    // to 25, not to 30.
    number.Change(5);
    EXPECT_FLOAT_EQ(number.SourceValue(), 15);
    EXPECT_FLOAT_EQ(number.Value(), 25);
    EXPECT_FLOAT_EQ(number.Delta(), 5);
    // Setting, unlike changing, does apply the factor: 4 * 2 = 8.
    number.SetValue(4);
    EXPECT_FLOAT_EQ(number.Value(), 8);
}

TEST(BigNumberTest, CopyFromBelowPrecisionIsSilent) {
    GameParam param(GameParamType::Wood, 10);
    Counter counter;
    Watch(param, counter);
    // Floats near 10 lie about 9.5e-7 apart, so this literal becomes the next float above 10. The
    // two values differ, yet by too little to count as a change.
    param.CopyFrom(GameParam(GameParamType::Wood, 10.0000005f));
    EXPECT_EQ(counter.updates, 0);
    param.CopyFrom(GameParam(GameParamType::Wood, 12));
    EXPECT_EQ(counter.updates, 1);
    EXPECT_FLOAT_EQ(param.Value(), 12);
}

TEST(GameParamTest, LevelEvents) {
    GameParam param(GameParamType::Speed, 3);
    Counter counter;
    Watch(param, counter);
    EXPECT_EQ(param.Level(), 1);
    param.SetLevel(1);  // unchanged, still announced
    EXPECT_EQ(counter.levels, 1);
    param.IncLevel();
    EXPECT_EQ(param.Level(), 2);
    EXPECT_EQ(counter.levels, 2);

    GameParam loaded(GameParamType::Speed, 3);
    loaded.SetLevel(2);
    param.CopyFrom(loaded);  // equal value and level: nothing
    EXPECT_EQ(counter.levels, 2);
    EXPECT_EQ(counter.updates, 0);
    loaded.SetLevel(5);
    // Only the level differs now, 2 against 5, and that alone raises one more level event.
    param.CopyFrom(loaded);
    EXPECT_EQ(param.Level(), 5);
    EXPECT_EQ(counter.levels, 3);
    // The text holds the type's name and the value; the level, 5 by now, is left out.
    EXPECT_EQ(param.ToString(), "(Speed: 3)");
    EXPECT_TRUE(param.IsTrue());
    EXPECT_TRUE(GameParam(GameParamType::Soft).IsFalse());
}

TEST(GameParamTest, JsonKeysInDeclarationOrder) {
    GameParam param(GameParamType::Health, 100);
    param.IncLevel();
    // The number's own fields come before the parameter's type and level, and the type is written
    // as its integer, 30. Comparing the whole string makes a reordered or renamed key fail.
    EXPECT_EQ(Engine::ToJsonText(param),
              R"({"_sourceValue":100.0,"_value":100.0,"_boostK":1.0,"_type":30,"_level":2})");
    GameParam read;
    Engine::FromJsonText(Engine::ToJsonText(param), read);
    EXPECT_EQ(read.Type(), GameParamType::Health);
    EXPECT_EQ(read.Level(), 2);
    EXPECT_FLOAT_EQ(read.Value(), 100);
}

}  // namespace
