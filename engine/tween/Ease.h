#pragma once

#include "engine/core/EnumNames.h"

namespace Engine {

// The standard easing functions. Each maps the linear progress t in [0, 1] to the eased progress; every
// ease gives 0 at 0 and 1 at 1, the Back and Elastic ones overshoot in between.
enum class Ease {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

FRONTIER_ENUM(Ease, {Ease::Linear, "Linear"}, {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"},
              {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"},
              {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"},
              {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"},
              {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"},
              {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"},
              {Ease::InOutExpo, "InOutExpo"}, {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"},
              {Ease::InOutCirc, "InOutCirc"}, {Ease::InElastic, "InElastic"},
              {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
              {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
              {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
              {Ease::InOutBounce, "InOutBounce"})

// The ease a new tween gets unless it is given one.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// The eased progress of t (clamped to [0, 1]).
float EaseValue(Ease ease, float t);

}  // namespace Engine
