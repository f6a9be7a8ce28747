#pragma once

#include <string>
#include <vector>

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
    std::vector<Animator*> _animators;
    std::vector<Animation*> _animations;
};

}  // namespace Engine
