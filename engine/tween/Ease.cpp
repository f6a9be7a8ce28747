/*
 * Turns linear progress into eased progress with closed formulas. EaseValue settles both ends
 * first, so the formulas matter strictly between 0 and 1, and then picks one by enum value. Many
 * curves derive from another: a mirror is 1 - f(1 - t), and InOut joins two half-size copies of an
 * In curve. Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Overshoot of the Back eases: about 10 % past the end.
constexpr float BACK = 1.70158f;
// The larger constant makes each half dip by about 20 % of its own height; halving that height
// brings the overshoot back to about 10 %.
constexpr float BACK_IN_OUT = BACK * 1.525f;
constexpr float ELASTIC_PERIOD = 2.0f * PI / 3.0f;
constexpr float ELASTIC_PERIOD_IN_OUT = 2.0f * PI / 4.5f;

// Four parabolas that touch 1 where they meet, because n equals d * d. The later ones bottom out
// at 0.75, 0.9375 and 0.984375, so each bounce is a quarter as deep as the one before.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        // Measures t from the middle of this arc: t = 0.5 becomes about -0.045, which gives 0.0156
        // + 0.75 = 0.7656.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Plays the In curve at half size, then its point mirror. The halves meet at 0.5 only if in(1) is
// 1. With a square, t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float Power(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float OutPower(float t, int n) {
    return 1.0f - std::pow(1.0f - t, static_cast<float>(n));
}

// The ends are fixed by hand because the formula leaves a remainder of about -0.0005 at 0.
float InElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ELASTIC_PERIOD);
}

float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * ELASTIC_PERIOD) + 1.0f;
}

// Both halves share the sine, which is -1 at t = 0.5, so each gives 0.5 there and the curve has no
// jump.
float InOutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float s = std::sin((20.0f * t - 11.125f) * ELASTIC_PERIOD_IN_OUT);
    return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * s) * 0.5f
                    : std::exp2(-20.0f * t + 10.0f) * s * 0.5f + 1.0f;
}

// Without the check the curve would start at 2^-10, about 0.001, instead of 0.
float InExpo(float t) {
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float OutExpo(float t) {
    return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}
float InCirc(float t) {
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
// Negative at first: t = 0.5 gives 0.338 - 0.425, about -0.088.
float InBack(float t) {
    return (BACK + 1.0f) * t * t * t - BACK * t * t;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Does not go through InOut because it needs BACK_IN_OUT instead of BACK. The halves meet at 0.5.
float InOutBack(float t) {
    if (t < 0.5f) {
        const float x = 2.0f * t;
        return x * x * ((BACK_IN_OUT + 1.0f) * x - BACK_IN_OUT) * 0.5f;
    }
    const float x = 2.0f * t - 2.0f;
    return (x * x * ((BACK_IN_OUT + 1.0f) * x + BACK_IN_OUT) + 2.0f) * 0.5f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // Returning exact ends keeps rounding in the formulas from leaving a finished tween slightly
    // off its end value.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * PI * 0.5f);
        case Ease::OutSine:
            return std::sin(t * PI * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return Power(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return Power(x, 2); });
        case Ease::InCubic:
            return Power(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return Power(x, 3); });
        case Ease::InQuart:
            return Power(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return Power(x, 4); });
        case Ease::InQuint:
            return Power(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOut(t, [](float x) { return Power(x, 5); });
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOut(t, InExpo);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return 1.0f - InCirc(1.0f - t);
        case Ease::InOutCirc:
            return InOut(t, InCirc);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1.0f - InBack(1.0f - t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, InBounce);
    }
    // Reached only by a value that is none of the enumerators; it then eases linearly.
    return t;
}

}  // namespace Engine
