/*
 * Runs a layered state machine and writes the mixed result to the transforms. Ready is the gate:
 * it loads the controller if needed and runs Setup, which fills the parameter values, the layer
 * states and a shared plan made of indices. Setters, Play, CrossFade and Advance pass through it
 * first, while getters read whatever is there. Advance turns the stored parameters into
 * transitions through Enter, moves the clock of each layer, collects events and lets ApplyPose mix
 * the layers from the bottom up. The indices follow the controller's order, so a new controller
 * needs a new Setup.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

constexpr const char* ANY_STATE = "Any";

// The index of the first entry with that name, or -1.
template <class Entries>
int IndexByName(const Entries& entries, std::string_view name) {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [name](const auto& entry) { return entry.Name == name; });
    return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: the same id on every run and machine.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // The upper half of the unsigned range becomes negative here, so a negative id is valid and
    // must not be read as "not found".
    return static_cast<int>(hash);
}

void Animator::SetControllerName(std::string name) {
    _controller = std::move(name);
    // Ready loads by name only while _data is empty, so the old controller has to go first.
    _data.reset();
    _setUp = false;
    Ready();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // A null controller with a name still set makes Ready load the named one again.
    _data = std::move(controller);
    _setUp = false;
    Ready();
}

// Returns whether the animator can play. A failed attempt leaves _setUp false, so the next caller
// tries again; this lets a controller be set before there is an owner.
bool Animator::Ready() {
    if (_setUp) {
        return true;
    }
    if (!_data && !_controller.empty()) {
        _data = AnimatorController::Load(_controller);
    }
    if (!_data || Owner() == nullptr) {
        return false;
    }
    Setup();
    return true;
}

void Animator::Setup() {
    const AnimatorController& data = *_data;
    // Setup starts over: every parameter returns to its default and each layer to its start state,
    // whatever was set or playing before.
    _values.clear();
    _ids.clear();
    for (const AnimatorParameter& parameter : data.Parameters) {
        _values.push_back(parameter.Default);
        _ids.push_back(StringToHash(parameter.Name));
    }
    _plan = PlanFor(_data);
    _layers.clear();
    for (const AnimatorLayer& layer : data.Layers) {
        const int index = static_cast<int>(_layers.size());
        for (const AnimatorState& state : layer.States) {
            if (!state.Clip.empty() && data.FindClip(state.Clip) == nullptr) {
                Warn("clip", state.Clip);
            }
        }
        LayerState runtime;
        runtime.Weight = _layers.empty() ? 1.0f : layer.Weight;
        _layers.push_back(runtime);
        // An empty or unknown default state falls back to the first state. A layer without states
        // gets -1, which the frame code skips.
        int start = layer.DefaultState.empty() ? 0 : StateIndex(index, layer.DefaultState);
        if (start < 0 || layer.States.empty()) {
            start = layer.States.empty() ? -1 : 0;
        }
        _layers.back().State = start;
    }
    // The pose gets the clips in controller order, so the clip indices in the plan can be passed
    // to SampleClip unchanged.
    std::vector<const AnimationClip*> clips;
    for (const AnimationClip& clip : data.Clips) {
        clips.push_back(&clip);
    }
    _pose.Bind(*GetTransform(), clips);
    _setUp = true;
}

std::shared_ptr<const Animator::Plan> Animator::PlanFor(
    const std::shared_ptr<const AnimatorController>& controller) {
    // Keyed by the controller's ownership, not its address: an entry whose controller is gone is dropped,
    // and a new controller at the same address is another key.
    struct Entry {
        // Weak, so that the cache does not keep a controller alive. Animators still holding the
        // plan keep it through their own pointer.
        std::weak_ptr<const AnimatorController> Controller;
        std::shared_ptr<const Plan> Shared;
    };
    static std::vector<Entry> plans;
    plans.erase(
        std::remove_if(plans.begin(), plans.end(), [](const Entry& e) { return e.Controller.expired(); }),
        plans.end());
    for (const Entry& entry : plans) {
        if (!entry.Controller.owner_before(controller) && !controller.owner_before(entry.Controller)) {
            return entry.Shared;
        }
    }
    auto plan = std::make_shared<Plan>();
    for (size_t layer = 0; layer < controller->Layers.size(); ++layer) {
        PlanLayer(*controller, static_cast<int>(layer), *plan);
    }
    plans.push_back({controller, plan});
    return plan;
}

void Animator::PlanLayer(const AnimatorController& controller, int layer, Plan& plan) {
    const AnimatorLayer& source = controller.Layers[static_cast<size_t>(layer)];
    // The transitions of all layers share one list. Each source transition adds exactly one entry,
    // so transition i of this layer sits at firstTransition + i: after 4 entries from earlier
    // layers, i = 2 is entry 6.
    const size_t firstTransition = plan.Transitions.size();
    for (const AnimatorTransition& transition : source.Transitions) {
        TransitionPlan way;
        way.Target = IndexByName(source.States, transition.To);
        way.TargetName = transition.To;
        way.ExitTime = transition.ExitTime;
        way.Duration = transition.Duration;
        way.FirstCondition = plan.Conditions.size();
        for (const AnimatorCondition& condition : transition.Conditions) {
            ConditionPlan test;
            test.Parameter = IndexByName(controller.Parameters, condition.Parameter);
            test.Threshold = condition.Threshold;
            // An unknown mode keeps Test::Never, which blocks the transition instead of letting it
            // pass.
            if (condition.Mode == "Greater") {
                test.Mode = Test::Greater;
            } else if (condition.Mode == "Less") {
                test.Mode = Test::Less;
            } else if (condition.Mode == "If") {
                test.Mode = Test::If;
            } else if (condition.Mode == "IfNot") {
                test.Mode = Test::IfNot;
            }
            test.Trigger = test.Parameter >= 0 &&
                           controller.Parameters[static_cast<size_t>(test.Parameter)].Type == "Trigger";
            plan.Conditions.push_back(test);
        }
        way.EndCondition = plan.Conditions.size();
        plan.Transitions.push_back(std::move(way));
    }
    // Must be noted before this layer's states are added. With 2 states in layer 0 and 3 in layer
    // 1 the starts are 0 and 2, so PlanOf(1, 1) reads States[3].
    plan.LayerStates.push_back(plan.States.size());
    for (const AnimatorState& state : source.States) {
        StatePlan entry;
        const AnimationClip* clip = controller.FindClip(state.Clip);
        entry.Clip = clip ? static_cast<int>(clip - controller.Clips.data()) : -1;
        entry.Speed = state.Speed;
        entry.SpeedScaled = !state.SpeedParameter.empty();
        entry.SpeedParameter =
            entry.SpeedScaled ? IndexByName(controller.Parameters, state.SpeedParameter) : -1;
        entry.FirstTransition = plan.StateTransitions.size();
        for (size_t i = 0; i < source.Transitions.size(); ++i) {
            const AnimatorTransition& transition = source.Transitions[i];
            const bool fromAny = transition.From == ANY_STATE;
            // An any-state transition goes into the list of each state except its own target, so
            // it cannot restart the state it leads to. Walking the source list in order keeps the
            // priority between ordinary and any-state transitions, since the first that passes is
            // taken.
            if ((!fromAny && transition.From == state.Name) || (fromAny && transition.To != state.Name)) {
                plan.StateTransitions.push_back(firstTransition + i);
            }
        }
        entry.EndTransition = plan.StateTransitions.size();
        plan.States.push_back(entry);
    }
}

void Animator::Warn(std::string_view what, std::string_view name) const {
    // One message per animator for each kind and name; without this, a missing parameter set every
    // frame would flood the log.
    const std::string key = std::string(what) + ":" + std::string(name);
    if (std::find(_warned.begin(), _warned.end(), key) == _warned.end()) {
        _warned.push_back(key);
        Log::Warning("The animator of {0} has no {1} {2}", Name(), what, name);
    }
}

// ---- Parameters ----

int Animator::ParameterIndex(std::string_view name) const {
    return _data ? IndexByName(_data->Parameters, name) : -1;
}

int Animator::ParameterIndex(int id) const {
    const auto it = std::find(_ids.begin(), _ids.end(), id);
    return it == _ids.end() ? -1 : static_cast<int>(it - _ids.begin());
}

bool Animator::HasParameter(std::string_view name) const {
    return ParameterIndex(name) >= 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!Ready()) {
        return;
    }
    const int index = ParameterIndex(name);
    if (index < 0) {
        Warn("parameter", name);
        return;
    }
    _values[static_cast<size_t>(index)] = value;
}

void Animator::SetFloat(int id, float value) {
    if (!Ready()) {
        return;
    }
    const int index = ParameterIndex(id);
    if (index < 0) {
        Warn("parameter", std::to_string(id));
        return;
    }
    _values[static_cast<size_t>(index)] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = ParameterIndex(name);
    // A controller may be loaded while Setup still waits for an owner, so a name can be found
    // before its value exists.
    return index < 0 || static_cast<size_t>(index) >= _values.size() ? 0.0f
                                                                     : _values[static_cast<size_t>(index)];
}

float Animator::GetFloat(int id) const {
    const int index = ParameterIndex(id);
    return index < 0 ? 0.0f : _values[static_cast<size_t>(index)];
}

// Bools and triggers live in the same float slots as numbers, 1 for set and 0 for clear. The
// declared type is not checked, so GetBool reads a float of 0.5 as true.
void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0.0f;
}

// Stays set until a taken transition uses it up or the caller clears it, so it can wait through a
// fade.
void Animator::SetTrigger(std::string_view name) {
    SetFloat(name, 1.0f);
}

void Animator::ResetTrigger(std::string_view name) {
    SetFloat(name, 0.0f);
}

// ---- States and layers ----

int Animator::StateIndex(int layer, std::string_view name) const {
    if (!_data || layer < 0 || static_cast<size_t>(layer) >= _data->Layers.size()) {
        return -1;
    }
    return IndexByName(_data->Layers[static_cast<size_t>(layer)].States, name);
}

int Animator::FindLayerOf(std::string_view state) const {
    for (int layer = 0; layer < LayerCount(); ++layer) {
        if (StateIndex(layer, state) >= 0) {
            return layer;
        }
    }
    return -1;
}

bool Animator::HasState(int layer, std::string_view name) const {
    return StateIndex(layer, name) >= 0;
}

int Animator::GetLayerIndex(std::string_view name) const {
    return _data ? IndexByName(_data->Layers, name) : -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return 0.0f;
    }
    return _layers[static_cast<size_t>(layer)].Weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!Ready()) {
        return;
    }
    if (layer < 0 || layer >= LayerCount()) {
        Warn("layer", std::to_string(layer));
        return;
    }
    // Stored as given. ApplyPose does the clamping, so GetLayerWeight may return 1.5 while the
    // layer mixes as 1.
    _layers[static_cast<size_t>(layer)].Weight = weight;
}

inline const AnimationClip* Animator::ClipOf(int layer, int state) const {
    if (layer < 0 || state < 0) {
        return nullptr;
    }
    const int clip = PlanOf(layer, state).Clip;
    return clip < 0 ? nullptr : &_data->Clips[static_cast<size_t>(clip)];
}

inline float Animator::StateSpeed(int layer, int state) const {
    const StatePlan& plan = PlanOf(layer, state);
    float speed = plan.Speed;
    if (plan.SpeedScaled) {
        // The parameter multiplies the state's own speed: 1.5 with a parameter of 2 plays at 3. A
        // missing parameter freezes the state.
        speed *= plan.SpeedParameter < 0 ? 0.0f : _values[static_cast<size_t>(plan.SpeedParameter)];
    }
    return speed;
}

inline float Animator::NormalizedTime(int layer, int state, float time) const {
    const AnimationClip* clip = ClipOf(layer, state);
    // 5 seconds into a 2-second clip gives 2.5. Without a clip, or with zero length, the result is
    // 0 instead of a division by zero.
    return clip != nullptr && clip->Length > 0.0f ? time / clip->Length : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= LayerCount()) {
        return info;
    }
    const LayerState& runtime = _layers[static_cast<size_t>(layer)];
    if (runtime.State < 0) {
        return info;
    }
    info.Name = _data->Layers[static_cast<size_t>(layer)].States[static_cast<size_t>(runtime.State)].Name;
    if (const AnimationClip* clip = ClipOf(layer, runtime.State)) {
        info.Length = clip->Length;
        info.Loop = clip->Loop;
        info.NormalizedTime = NormalizedTime(layer, runtime.State, runtime.Time);
    }
    return info;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && _layers[static_cast<size_t>(layer)].Previous >= 0;
}

void Animator::Enter(int layer, int state, float normalizedTime, float fadeSeconds) {
    LayerState& runtime = _layers[static_cast<size_t>(layer)];
    // The outgoing state keeps its own clock, so it moves on while it fades. Only one state can
    // fade out: entering a third in mid-fade drops the first, and the second then fades from full
    // strength. Without a fade, the branch below also ends one that was running.
    if (fadeSeconds > 0.0f && runtime.State >= 0) {
        runtime.Previous = runtime.State;
        runtime.PreviousTime = runtime.Time;
        runtime.Fade = 0.0f;
        runtime.FadeDuration = fadeSeconds;
    } else {
        runtime.Previous = -1;
    }
    const AnimationClip* clip = ClipOf(layer, state);
    runtime.State = state;
    runtime.Time = clip ? normalizedTime * clip->Length : 0.0f;
    runtime.Fresh = true;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!Ready()) {
        return;
    }
    if (layer < 0) {
        // If no layer has the state, layer stays -1, StateIndex returns -1 as well and the call
        // ends in a warning.
        layer = FindLayerOf(state);
    }
    const int index = StateIndex(layer, state);
    if (index < 0) {
        Warn("state", state);
        return;
    }
    // NaN marks an omitted time. It compares unequal even to itself, so a plain comparison with
    // KEEP_TIME would not find it.
    const bool keep = std::isnan(normalizedTime);
    if (keep && _layers[static_cast<size_t>(layer)].State == index) {
        return;
    }
    Enter(layer, index, keep ? 0.0f : normalizedTime, 0.0f);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    if (!Ready()) {
        return;
    }
    if (layer < 0) {
        layer = FindLayerOf(state);
    }
    const int index = StateIndex(layer, state);
    if (index < 0) {
        Warn("state", state);
        return;
    }
    // Unlike Play, naming the current state restarts it, fading from its old position to the new
    // one.
    Enter(layer, index, std::isnan(normalizedTime) ? 0.0f : normalizedTime, seconds);
}

// ---- Frame ----

bool Animator::ConditionsHold(const TransitionPlan& transition) const {
    // All conditions must hold. An empty range passes, which leaves a transition without
    // conditions to its exit time alone.
    for (size_t i = transition.FirstCondition; i < transition.EndCondition; ++i) {
        const ConditionPlan& condition = _plan->Conditions[i];
        if (condition.Parameter < 0) {
            return false;
        }
        const float value = _values[static_cast<size_t>(condition.Parameter)];
        bool holds = false;
        switch (condition.Mode) {
            case Test::Greater:
                holds = value > condition.Threshold;
                break;
            case Test::Less:
                holds = value < condition.Threshold;
                break;
            case Test::If:
                holds = value != 0.0f;
                break;
            case Test::IfNot:
                holds = value == 0.0f;
                break;
            case Test::Never:
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::ConsumeTriggers(const TransitionPlan& transition) {
    for (size_t i = transition.FirstCondition; i < transition.EndCondition; ++i) {
        const ConditionPlan& condition = _plan->Conditions[i];
        // Trigger is set only together with a valid parameter, so the index needs no check.
        // Triggers that this transition does not test stay set.
        if (condition.Trigger) {
            _values[static_cast<size_t>(condition.Parameter)] = 0.0f;
        }
    }
}

void Animator::TakeTransitions(int layer) {
    const LayerState& runtime = _layers[static_cast<size_t>(layer)];
    // No transition starts during a fade; one whose conditions come true meanwhile waits until it
    // ends. Play and CrossFade can still interrupt.
    if (runtime.State < 0 || runtime.Previous >= 0) {
        return;
    }
    const StatePlan& state = PlanOf(layer, runtime.State);
    for (size_t i = state.FirstTransition; i < state.EndTransition; ++i) {
        const TransitionPlan& transition = _plan->Transitions[_plan->StateTransitions[i]];
        // A negative exit time means none. Loops are counted, not wrapped: with an exit time of
        // 0.75, a state at 2.1 may leave at once instead of waiting for that point in its third
        // loop.
        if (transition.ExitTime >= 0.0f &&
            NormalizedTime(layer, runtime.State, runtime.Time) < transition.ExitTime) {
            continue;
        }
        if (!ConditionsHold(transition)) {
            continue;
        }
        // The triggers are not used up here, so a later transition in the list can still be taken
        // with them.
        if (transition.Target < 0) {
            Warn("state", transition.TargetName);
            continue;
        }
        ConsumeTriggers(transition);
        Enter(layer, transition.Target, 0.0f, transition.Duration);
        return;
    }
}

std::vector<std::string> Animator::Advance(float seconds) {
    std::vector<std::string> events;
    if (!Ready()) {
        return events;
    }
    for (int layer = 0; layer < LayerCount(); ++layer) {
        LayerState& runtime = _layers[static_cast<size_t>(layer)];
        // The fade moves first, so one that ends in this frame already lets TakeTransitions start
        // the next. A fade of 0.5 seconds with steps of 0.25 ends on the second step after it
        // began.
        if (runtime.Previous >= 0) {
            runtime.Fade += seconds;
            runtime.PreviousTime += seconds * StateSpeed(layer, runtime.Previous);
            if (runtime.Fade >= runtime.FadeDuration) {
                runtime.Previous = -1;
            }
        }
        TakeTransitions(layer);
        if (runtime.State < 0) {
            continue;
        }
        // Read after TakeTransitions, which may have put a new state and time in runtime. A state
        // entered there gets this frame's full step.
        const float from = runtime.Time;
        runtime.Time += seconds * StateSpeed(layer, runtime.State);
        const AnimationClip* clip = ClipOf(layer, runtime.State);
        // The bottom layer sends events whatever its stored weight, just as ApplyPose counts it as
        // 1.
        if (clip != nullptr && (layer == 0 || runtime.Weight > 0.0f)) {
            // Names are gathered, not called, so handlers run only after all layers have moved and
            // the pose is written.
            clip->EventsBetween(from, runtime.Time, runtime.Fresh,
                                [&](const std::string& function) { events.push_back(function); });
        }
        runtime.Fresh = false;
    }
    ApplyPose();
    return events;
}

void Animator::ApplyPose() {
    if (_pose.Count() == 0) {
        return;
    }
    _pose.BeginFrame();
    const size_t count = _pose.Count();
    _current.resize(count);
    _previous.resize(count);
    _hasCurrent.resize(count);
    _hasPrevious.resize(count);
    auto& current = _current;
    auto& previous = _previous;
    auto& hasCurrent = _hasCurrent;
    auto& hasPrevious = _hasPrevious;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerState& runtime = _layers[static_cast<size_t>(layer)];
        const float weight = layer == 0 ? 1.0f : std::clamp(runtime.Weight, 0.0f, 1.0f);
        if (weight <= 0.0f || runtime.State < 0) {
            continue;
        }
        // The buffers still hold samples from the layer below or the last frame. Clearing the
        // flags is enough, as values without a flag are not read.
        std::fill(hasCurrent.begin(), hasCurrent.end(), 0);
        std::fill(hasPrevious.begin(), hasPrevious.end(), 0);
        const int clip = PlanOf(layer, runtime.State).Clip;
        if (const AnimationClip* data = ClipOf(layer, runtime.State)) {
            _pose.SampleClip(clip, data->LocalTime(runtime.Time), current, hasCurrent);
        }
        float blend = 1.0f;
        if (runtime.Previous >= 0) {
            // With 0.1 of a 0.4-second fade gone, blend is 0.25, a quarter of the way to the new
            // state.
            blend = runtime.FadeDuration > 0.0f ? std::clamp(runtime.Fade / runtime.FadeDuration, 0.0f, 1.0f)
                                                : 1.0f;
            const int previousClip = PlanOf(layer, runtime.Previous).Clip;
            if (const AnimationClip* data = ClipOf(layer, runtime.Previous)) {
                _pose.SampleClip(previousClip, data->LocalTime(runtime.PreviousTime), previous, hasPrevious);
            }
        }
        for (size_t channel = 0; channel < count; ++channel) {
            if (!hasCurrent[channel] && !hasPrevious[channel]) {
                continue;
            }
            // Where only one of the two clips drives a channel, the pose mixed so far stands in
            // for the other, so the channel fades in or out instead of jumping.
            const PoseChannels::Value& below = _pose.Current(channel);
            const PoseChannels::Value& from = hasPrevious[channel] ? previous[channel] : below;
            const PoseChannels::Value& to = hasCurrent[channel] ? current[channel] : below;
            const PoseChannels::Value layered = _pose.Mix(channel, from, to, blend);
            _pose.Set(channel, _pose.Mix(channel, below, layered, weight));
        }
    }
    // Written once, after the top layer, so the transforms do not receive the steps in between.
    _pose.Write();
}

void Animator::OnEnable() {
    // The result is not needed: an animator that is not ready is still added, and Advance tries
    // again each frame.
    Ready();
    AnimationSystem::Instance().Add(*this);
}

void Animator::OnDisable() {
    AnimationSystem::Instance().Remove(*this);
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::Animator)
