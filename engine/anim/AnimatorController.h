#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Fields.h"

namespace Engine {

// A parameter of the state machine. Type: "Float", "Bool" or "Trigger".
struct AnimatorParameter {
    std::string Name;
    std::string Type = "Float";
    float Default = 0.0f;
    static constexpr auto Fields() {
        return std::tuple{Field("name", &AnimatorParameter::Name), Field("type", &AnimatorParameter::Type),
                          Field("default", &AnimatorParameter::Default)};
    }
};

// A state plays one clip (by name, from the controller's clips) at Speed, times the float parameter
// SpeedParameter when one is named.
struct AnimatorState {
    std::string Name;
    std::string Clip;
    float Speed = 1.0f;
    std::string SpeedParameter;
    static constexpr auto Fields() {
        return std::tuple{Field("name", &AnimatorState::Name), Field("clip", &AnimatorState::Clip),
                          Field("speed", &AnimatorState::Speed),
                          Field("speedParameter", &AnimatorState::SpeedParameter)};
    }
};

// A test of a parameter. Mode: "Greater" or "Less" (floats, against Threshold), "If" or "IfNot" (bools;
// "If" on a trigger: it is set, and taking the transition uses it up).
struct AnimatorCondition {
    std::string Parameter;
    std::string Mode = "Greater";
    float Threshold = 0.0f;
    static constexpr auto Fields() {
        return std::tuple{Field("parameter", &AnimatorCondition::Parameter),
                          Field("mode", &AnimatorCondition::Mode),
                          Field("threshold", &AnimatorCondition::Threshold)};
    }
};

// A way from one state (or from any state: From "Any") to another, taken when all conditions hold and, with
// an exit time, once the state's normalised time has reached it. Duration: seconds of cross-fade.
struct AnimatorTransition {
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    float ExitTime = -1.0f;  // below 0: no exit time
    float Duration = 0.1f;
    static constexpr auto Fields() {
        return std::tuple{Field("from", &AnimatorTransition::From), Field("to", &AnimatorTransition::To),
                          Field("conditions", &AnimatorTransition::Conditions),
                          Field("exitTime", &AnimatorTransition::ExitTime),
                          Field("duration", &AnimatorTransition::Duration)};
    }
};

// A layer: its states (the first one, or DefaultState, plays at start), transitions and starting weight.
// Higher layers blend over lower ones by their weight, on the properties their clips animate.
struct AnimatorLayer {
    std::string Name;
    float Weight = 1.0f;
    std::string DefaultState;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
    static constexpr auto Fields() {
        return std::tuple{Field("name", &AnimatorLayer::Name), Field("weight", &AnimatorLayer::Weight),
                          Field("defaultState", &AnimatorLayer::DefaultState),
                          Field("states", &AnimatorLayer::States),
                          Field("transitions", &AnimatorLayer::Transitions)};
    }
};

// An animator's state machine as data (an asset shared by every character of a kind).
struct AnimatorController {
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorLayer> Layers;
    std::vector<AnimationClip> Clips;
    static constexpr auto Fields() {
        return std::tuple{Field("parameters", &AnimatorController::Parameters),
                          Field("layers", &AnimatorController::Layers),
                          Field("clips", &AnimatorController::Clips)};
    }

    // The clip of the name, or null.
    const AnimationClip* FindClip(std::string_view name) const;

    // The controller asset of the name, read once and shared; null (logged) when it is missing or malformed.
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);
    // Forgets the loaded assets; for tests.
    static void ResetCache();
};

}  // namespace Engine
