/*
 * Easing functions and keyframe curves are checked against values worked out from their formulas.
 * A table drives one parameterized test at chosen points of the eases, and a loop over the enum's
 * entries checks both ends of each. The curve tests then cover interpolation between keys,
 * behaviour outside them, and how keys are ordered, replaced or held.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace {

using Engine::AnimationCurve;
using Engine::Ease;

// One row of the table. Name becomes part of the test's name and so must be unique, and T is the
// progress passed in, which may lie outside 0..1 to test clamping.
struct EaseCase {
    const char* Name;
    Ease Type;
    float T;
    float Expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchesTheCurveAtKeyPoints) {
    const EaseCase& c = GetParam();
    // The tolerance absorbs the table's rounding to five decimals, as in 1 - cos(pi / 4) =
    // 0.29289.
    EXPECT_NEAR(Engine::EaseValue(c.Type, c.T), c.Expected, 1e-4f);
}

// In and Out variants mirror each other, In(t) = 1 - Out(1 - t): bounce gives 0.234375 and
// 0.765625 at the half, elastic -0.015625 and 1.015625. The InOut forms join two half-size curves,
// so InOutQuad is 2 * 0.25² = 0.125 at a quarter and 1 - 2 * 0.25² = 0.875 at three quarters.
// Results may leave 0..1 for Back and Elastic; it is the input that gets clamped, as the last two
// rows show.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseValues,
    ::testing::Values(EaseCase{"LinearHalf", Ease::Linear, 0.5f, 0.5f},
                      EaseCase{"InSineHalf", Ease::InSine, 0.5f, 0.29289f},
                      EaseCase{"OutSineHalf", Ease::OutSine, 0.5f, 0.70711f},
                      EaseCase{"InOutSineHalf", Ease::InOutSine, 0.5f, 0.5f},
                      EaseCase{"InQuadHalf", Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{"OutQuadHalf", Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{"InOutQuadQuarter", Ease::InOutQuad, 0.25f, 0.125f},
                      EaseCase{"InOutQuadThreeQuarters", Ease::InOutQuad, 0.75f, 0.875f},
                      EaseCase{"InCubicHalf", Ease::InCubic, 0.5f, 0.125f},
                      EaseCase{"OutCubicHalf", Ease::OutCubic, 0.5f, 0.875f},
                      EaseCase{"InOutCubicThreeQuarters", Ease::InOutCubic, 0.75f, 0.9375f},
                      EaseCase{"InQuartHalf", Ease::InQuart, 0.5f, 0.0625f},
                      EaseCase{"OutQuintHalf", Ease::OutQuint, 0.5f, 0.96875f},
                      EaseCase{"InExpoHalf", Ease::InExpo, 0.5f, 0.03125f},
                      EaseCase{"OutExpoHalf", Ease::OutExpo, 0.5f, 0.96875f},
                      EaseCase{"InCircHalf", Ease::InCirc, 0.5f, 0.13397f},
                      EaseCase{"OutCircHalf", Ease::OutCirc, 0.5f, 0.86603f},
                      EaseCase{"InBackHalfUndershoots", Ease::InBack, 0.5f, -0.0876975f},
                      EaseCase{"OutBackHalfOvershoots", Ease::OutBack, 0.5f, 1.0876975f},
                      EaseCase{"InOutBackQuarter", Ease::InOutBack, 0.25f, -0.0996818f},
                      EaseCase{"OutBounceHalf", Ease::OutBounce, 0.5f, 0.765625f},
                      EaseCase{"InBounceHalf", Ease::InBounce, 0.5f, 0.234375f},
                      EaseCase{"OutElasticHalf", Ease::OutElastic, 0.5f, 1.015625f},
                      EaseCase{"InElasticHalf", Ease::InElastic, 0.5f, -0.015625f},
                      EaseCase{"ClampsBelowZero", Ease::OutBack, -1.0f, 0.0f},
                      EaseCase{"ClampsAboveOne", Ease::InBack, 2.0f, 1.0f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.Name); });

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Equality is deliberately exact. A plain exponential ease, 2^(10(t - 1)), would give about
    // 0.001 at zero, so a tween would start with a small jump unless the ends are treated
    // specially.
    for (const auto& entry : Engine::EnumEntries<Ease>()) {
        EXPECT_EQ(Engine::EaseValue(entry.Value, 0.0f), 0.0f) << entry.Name;
        EXPECT_EQ(Engine::EaseValue(entry.Value, 1.0f), 1.0f) << entry.Name;
    }
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
    const AnimationCurve easeInOut = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(easeInOut.Evaluate(0.5f), 0.5f, 1e-6f);
    // With flat tangents the segment is 3t² - 2t³, so at 0.25 it is 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(easeInOut.Evaluate(0.25f), 0.15625f, 1e-6f);  // flat tangents: slow start
    EXPECT_EQ(easeInOut.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(easeInOut.Evaluate(2.0f), 1.0f);

    // The arguments are start time, start value, end time, end value. The value climbs from 2 to 4
    // over two seconds, a slope of 1, so time 0.5 gives 2.5.
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 2.0f, 2.0f, 4.0f);
    EXPECT_NEAR(linear.Evaluate(0.5f), 2.5f, 1e-6f);
    EXPECT_NEAR(linear.Evaluate(1.5f), 3.5f, 1e-6f);

    // A curve without keys evaluates to zero instead of reading a key that is not there.
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(AnimationCurveTest, SortsKeysAndStepsOnInfiniteTangents) {
    const float inf = std::numeric_limits<float>::infinity();
    // The keys are passed latest first, and the one at time 0 leaves with an infinite tangent. Put
    // through the Hermite formula, infinity would give no usable value, so such a segment keeps
    // its left key's value.
    AnimationCurve curve({{1.0f, 10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, inf}});
    EXPECT_EQ(curve.Keys().front().Time, 0.0f);
    EXPECT_EQ(curve.Evaluate(0.9f), 0.0f);  // held until the next key

    curve.AddKey({0.5f, 5.0f, 0.0f, 0.0f});
    curve.AddKey({0.5f, 6.0f, 0.0f, 0.0f});  // same time: replaces
    ASSERT_EQ(curve.Keys().size(), 3u);
    // Exactly on a key its own value counts, 6 from the replacement, and no longer the 0 held from
    // the key before.
    EXPECT_EQ(curve.Evaluate(0.5f), 6.0f);
}

}  // namespace
