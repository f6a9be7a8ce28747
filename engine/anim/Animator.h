#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseChannels.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace Engine {

// Where a layer's current state stands. NormalizedTime counts loops in its whole part (1.5: halfway
// through the second loop); for clips that do not loop it keeps growing past 1 while the last pose holds.
struct AnimatorStateInfo {
    std::string Name;
    float NormalizedTime = 0.0f;
    float Length = 0.0f;
    bool Loop = false;
    bool IsName(std::string_view name) const { return Name == name; }
};

// Plays a state machine (AnimatorController) on its object: per layer a current state whose clip moves the
// transforms below, float/bool/trigger parameters that drive transitions, layer weights, Play and CrossFade
// by state name. Clip events call OnAnimationEvent on every IAnimationEventReceiver of the animator's own
// object, once per pass of the event's time (once per loop), on layers whose weight is above 0; events of a
// state that is fading out are not sent.
//
// Animators advance once per frame on scaled time in the engine loop's Update hooks, after the behaviours'
// Update (parameters set in Update count in the same frame) and before LateUpdate (which sees the pose).
class Animator : public Behaviour {
public:
    static constexpr float KEEP_TIME = std::numeric_limits<float>::quiet_NaN();

    // A stable id for a parameter name, for callers that look names up once.
    static int StringToHash(std::string_view name);

    // The controller asset by name (read through AnimatorController::Load), or a controller made by code.
    const std::string& ControllerName() const { return _controller; }
    void SetControllerName(std::string name);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _data.get(); }

    bool HasParameter(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Plays the state at once on its layer (layer -1: the first layer that has it). Without a normalised
    // time a state that is already playing goes on; with one it restarts there (0: from its start).
    void Play(std::string_view state, int layer = -1, float normalizedTime = KEEP_TIME);
    // Fades from the current state to this one over the given seconds, starting it at the normalised time.
    void CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0.0f);

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, std::string_view name) const;

    static constexpr auto Fields() { return std::tuple{Field("_controller", &Animator::_controller)}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    struct LayerState {
        int State = -1;
        float Time = 0.0f;  // seconds into the state
        bool Fresh = true;  // events at the very start still due
        int Previous = -1;  // the state fading out
        float PreviousTime = 0.0f;
        float Fade = 0.0f;
        float FadeDuration = 0.0f;
        float Weight = 1.0f;
    };

    // What Setup works out from the controller once, so that a frame looks up no names.
    enum class Test { Greater, Less, If, IfNot, Never };
    struct ConditionPlan {
        int Parameter = -1;  // -1: no such parameter, and the transition is never taken
        Test Mode = Test::Never;
        float Threshold = 0.0f;
        bool Trigger = false;  // used up when its transition is taken
    };
    struct TransitionPlan {
        int Target = -1;  // -1: no such state (warned about when the transition would be taken)
        std::string TargetName;
        float ExitTime = -1.0f;
        float Duration = 0.0f;
        size_t FirstCondition = 0;  // its conditions: [FirstCondition, EndCondition) of the plan's
        size_t EndCondition = 0;
    };
    struct StatePlan {
        int Clip = -1;  // index in the controller's clips
        float Speed = 1.0f;
        bool SpeedScaled = false;  // by the float parameter SpeedParameter (-1: none such, read as 0)
        int SpeedParameter = -1;
        // The transitions that may leave it, in the layer's order: [FirstTransition, EndTransition) of the
        // plan's StateTransitions, which holds indices in its Transitions.
        size_t FirstTransition = 0;
        size_t EndTransition = 0;
    };

    // A controller's plan, the same for every animator that plays it: built once per controller and shared,
    // so that a crowd reads one copy.
    struct Plan {
        std::vector<StatePlan> States;    // every layer's states one after another
        std::vector<size_t> LayerStates;  // where each layer's states start in States
        std::vector<size_t> StateTransitions;
        std::vector<TransitionPlan> Transitions;
        std::vector<ConditionPlan> Conditions;
    };
    static std::shared_ptr<const Plan> PlanFor(const std::shared_ptr<const AnimatorController>& controller);
    static void PlanLayer(const AnimatorController& controller, int layer, Plan& plan);

    bool Ready();
    void Setup();
    const StatePlan& PlanOf(int layer, int state) const {
        return _plan->States[_plan->LayerStates[static_cast<size_t>(layer)] + static_cast<size_t>(state)];
    }
    float NormalizedTime(int layer, int state, float time) const;
    int ParameterIndex(std::string_view name) const;
    int ParameterIndex(int id) const;
    int StateIndex(int layer, std::string_view name) const;
    int FindLayerOf(std::string_view state) const;
    const AnimationClip* ClipOf(int layer, int state) const;
    float StateSpeed(int layer, int state) const;
    bool ConditionsHold(const TransitionPlan& transition) const;
    void ConsumeTriggers(const TransitionPlan& transition);
    void TakeTransitions(int layer);
    void Enter(int layer, int state, float normalizedTime, float fadeSeconds);
    void Warn(std::string_view what, std::string_view name) const;
    // One frame: transitions, time, events, pose. Returns the events due, in order.
    std::vector<std::string> Advance(float seconds);
    void ApplyPose();

    std::string _controller;
    std::shared_ptr<const AnimatorController> _data;
    bool _setUp = false;
    std::vector<float> _values;
    std::vector<int> _ids;
    std::vector<LayerState> _layers;
    std::shared_ptr<const Plan> _plan;
    PoseChannels _pose;
    // ApplyPose's samples of the current and the previous state per channel, kept between frames so that a
    // frame allocates nothing; a value counts only where its flag is set.
    std::vector<PoseChannels::Value> _current;
    std::vector<PoseChannels::Value> _previous;
    std::vector<char> _hasCurrent;
    std::vector<char> _hasPrevious;
    mutable std::vector<std::string> _warned;
};

}  // namespace Engine
