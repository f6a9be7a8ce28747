/*
 * Drives the lifecycle callbacks from a few flags. Refresh compares the state the behaviour should
 * have with the one it has, then wakes, enables or disables it; RunDestroy ends it for good. Each
 * flag changes before its callback runs, so a callback that leads back into Refresh does not
 * repeat the step.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    Refresh();
}

bool Behaviour::IsActiveAndEnabled() const {
    return _enabled && !IsDestroyed() && Owner() != nullptr && Owner()->ActiveInHierarchy();
}

void Behaviour::Refresh() {
    SceneObject* owner = Owner();
    Scene& scene = Scene::Active();
    if (owner == nullptr || IsDestroyed() || scene.LifecycleSuspended()) {
        return;
    }
    // Disabling still runs during a teardown, so lists are left; waking and enabling do not.
    const bool mayWake = !_ended && !scene.TearingDown();
    if (owner->ActiveInHierarchy() && !_awake && mayWake) {
        _awake = true;
        Awake();
        if (IsDestroyed()) {
            return;
        }
    }
    // Re-read: Awake may have changed the object's state.
    const bool shouldLive = _awake && _enabled && owner->ActiveInHierarchy();
    if (shouldLive && !_live && mayWake) {
        _live = true;
        scene.Register(this);
        if (!_started && !_startQueued) {
            _startQueued = true;
            // Start is left to the scene, and the flag keeps a behaviour that is disabled and
            // enabled again meanwhile from being queued twice.
            scene.QueueStart(this);
        }
        OnEnable();
    } else if (!shouldLive && _live) {
        _live = false;
        scene.Unregister(this);
        OnDisable();
    }
}

void Behaviour::RunDestroy() {
    // Set first, so nothing OnDisable does can wake or enable it again.
    _ended = true;
    if (_live) {
        _live = false;
        Scene::Active().Unregister(this);
        OnDisable();
    }
    // One that never woke gets no OnDestroy.
    if (_awake) {
        _awake = false;
        OnDestroy();
    }
}

}  // namespace Engine
