#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace GeneralTools::Pooling {

// Base of every scene behaviour of the framework and the game (views, UI elements, templates). Its four
// update hooks are not engine callbacks: models, containers and the window registry call them.
class BaseBehaviour : public Engine::Behaviour {
public:
    // The object's transform, looked up until a lookup gives one and then kept.
    Engine::Transform* CachedTransform();

    virtual void StartMe() {}
    // deltaTime: seconds of the frame.
    virtual void UpdateMe(float /*deltaTime*/) {}
    // fixedTime: seconds of the fixed step.
    virtual void FixedUpdateMe(float /*fixedTime*/) {}
    virtual void LateUpdateMe() {}

private:
    Engine::Transform* _cachedTransform = nullptr;
    bool _transformIsCached = false;
};

}  // namespace GeneralTools::Pooling
