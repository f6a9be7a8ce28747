/*
 * Keeps lists of registered players and drives them from one hook in the engine's update phase. An
 * update walks handles made from the lists, animators first and animations second; it advances a
 * player and delivers the events that player returned before it moves on to the next. Handlers may
 * therefore change the lists or destroy objects in mid-walk. The stale flag leaves the rebuilding
 * of the handles to a later update, and the walking flag gives an update started by a handler its
 * own fresh handles.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {

AnimationSystem& AnimationSystem::Instance() {
    static AnimationSystem system;
    return system;
}

// Runs once, on the first call to Instance(), so a single hook is added.
AnimationSystem::AnimationSystem() {
    EngineLoop::AddHook(EngineLoop::Phase::Update, [] { Instance().Update(Time::DeltaTime()); });
}

void AnimationSystem::Add(Animator& animator) {
    // A second Add of the same animator is ignored; otherwise it would advance twice a frame.
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end()) {
        _animators.push_back(&animator);
        _handlesStale = true;
    }
}

void AnimationSystem::Remove(Animator& animator) {
    const auto removed = std::remove(_animators.begin(), _animators.end(), &animator);
    // The handles go stale only when something was really removed, so a needless Remove costs no
    // rebuild.
    if (removed != _animators.end()) {
        _animators.erase(removed, _animators.end());
        _handlesStale = true;
    }
}

void AnimationSystem::Add(Animation& animation) {
    if (std::find(_animations.begin(), _animations.end(), &animation) == _animations.end()) {
        _animations.push_back(&animation);
        _handlesStale = true;
    }
}

void AnimationSystem::Remove(Animation& animation) {
    const auto removed = std::remove(_animations.begin(), _animations.end(), &animation);
    if (removed != _animations.end()) {
        _animations.erase(removed, _animations.end());
        _handlesStale = true;
    }
}

void AnimationSystem::Update(float seconds) {
    // A zero or negative step changes no state and sends no events.
    if (seconds <= 0.0f) {
        return;
    }
    // Event handlers may enable, disable or destroy animators: walk handles taken before any of them runs.
    if (_walking) {
        // A handler ran a frame of its own while the kept handles are being walked.
        Advance({_animators.begin(), _animators.end()}, {_animations.begin(), _animations.end()}, seconds);
        return;
    }
    if (_handlesStale) {
        _animatorHandles.assign(_animators.begin(), _animators.end());
        _animationHandles.assign(_animations.begin(), _animations.end());
        _handlesStale = false;
    }
    _walking = true;
    Advance(_animatorHandles, _animationHandles, seconds);
    _walking = false;
}

void AnimationSystem::Advance(const std::vector<Ref<Animator>>& animators,
                              const std::vector<Ref<Animation>>& animations, float seconds) {
    for (const auto& handle : animators) {
        Animator* animator = handle.Get();
        // An earlier handler in this walk may have destroyed or disabled this one since the
        // handles were taken.
        if (animator == nullptr || !animator->IsActiveAndEnabled()) {
            continue;
        }
        const std::vector<std::string> events = animator->Advance(seconds);
        if (!events.empty()) {
            Deliver(*animator->Owner(), events);
        }
    }
    for (const auto& handle : animations) {
        Animation* animation = handle.Get();
        if (animation == nullptr || !animation->IsActiveAndEnabled()) {
            continue;
        }
        const std::vector<std::string> events = animation->Advance(seconds);
        if (!events.empty()) {
            Deliver(*animation->Owner(), events);
        }
    }
}

void AnimationSystem::Deliver(SceneObject& object, const std::vector<std::string>& events) {
    const Ref<SceneObject> owner(&object);
    for (const std::string& event : events) {
        SceneObject* live = owner.Get();
        if (live == nullptr) {
            return;
        }
        // Gathered anew for each event, because the previous event's handlers may have added or
        // removed components; held as handles, because one receiver may destroy the next.
        std::vector<Ref<Component>> receivers;
        for (Component* component : live->GetComponents<Component>()) {
            if (dynamic_cast<IAnimationEventReceiver*>(component) != nullptr) {
                receivers.emplace_back(component);
            }
        }
        if (receivers.empty()) {
            Log::Warning("Animation event {0} on {1} has no receiver", event, live->Name());
            continue;
        }
        for (const auto& handle : receivers) {
            if (Component* component = handle.Get()) {
                dynamic_cast<IAnimationEventReceiver*>(component)->OnAnimationEvent(event);
            }
        }
    }
}

}  // namespace Engine
