#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Animation;
class Animator;
class SceneObject;

// Advances every enabled Animator and Animation once per frame and hands their clip events to the receivers.
class AnimationSystem {
public:
    static AnimationSystem& Instance();

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(Animation& animation);
    void Remove(Animation& animation);

    void Update(float seconds);

    // Calls every event receiver on the object with each event in turn, while the object exists.
    static void Deliver(SceneObject& object, const std::vector<std::string>& events);

private:
    AnimationSystem();
    void Advance(const std::vector<Ref<Animator>>& animators, const std::vector<Ref<Animation>>& animations,
                 float seconds);

    std::vector<Animator*> _animators;
    std::vector<Animation*> _animations;
    // Handles to the lists above, kept between frames until either list changes; an update walks these,
    // taken before any event handler of the frame runs.
    std::vector<Ref<Animator>> _animatorHandles;
    std::vector<Ref<Animation>> _animationHandles;
    bool _handlesStale = true;
    bool _walking = false;
};

}  // namespace Engine
