#pragma once

#include <cstddef>

#include "engine/core/Component.h"

namespace Engine {

class Collider;

// A component with an enabled flag that the engine drives. The engine calls, on behaviours of objects active
// in the hierarchy: Awake once (all Awakes of a newly built tree before any Start), OnEnable and OnDisable as
// the behaviour becomes active-and-enabled or stops being so, Start once before its first Update, then every
// frame Update and LateUpdate, FixedUpdate on every physics step (50 Hz), OnTriggerEnter/Exit with the other
// collider, and OnDestroy once when it is destroyed after having woken. A destroyed behaviour never wakes
// or enables again, and nothing wakes or enables while the scene is torn down (Scene::Reset).
class Behaviour : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The base bodies mark the behaviour as having no per-frame work of that kind; once it has shown it has
    // none of the three, it leaves the scene's frame loops: most behaviours (graphics, layout groups,
    // collision listeners) override none of them. An override must not call them.
    virtual void Update() { _runsUpdate = false; }
    virtual void LateUpdate() { _runsLateUpdate = false; }
    virtual void FixedUpdate() { _runsFixedUpdate = false; }
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;

    // Brings the lifecycle in line with the object's state: wakes, enables or disables.
    void Refresh();
    bool RunsPerFrame() const { return _runsUpdate || _runsLateUpdate || _runsFixedUpdate; }
    void RunDestroy();

    bool _enabled = true;
    bool _awake = false;
    bool _live = false;  // OnEnable has run without a matching OnDisable
    bool _started = false;
    bool _startQueued = false;
    bool _ended = false;  // destroyed: it never wakes or enables again, even while its memory lives on
    bool _runsUpdate = true;
    bool _runsLateUpdate = true;
    bool _runsFixedUpdate = true;
    std::ptrdiff_t _updateIndex = -1;
};

}  // namespace Engine
