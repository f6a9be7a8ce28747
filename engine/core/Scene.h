#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class Behaviour;
class Component;
class SceneObject;

// The one scene: its top-level objects, the behaviours the engine drives, and destruction.
class Scene {
public:
    static Scene& Active();

    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return _roots; }
    // The first object with this name, depth-first over the whole scene (active objects only), or null.
    SceneObject* Find(std::string_view name) const;

    // Destroys the object (and everything below it) or component now: OnDisable and OnDestroy run, every
    // handle to it reads as null, and it leaves the scene. Its memory is kept until the end of the frame.
    static void DestroyImmediate(Object* object);
    // Destroys at the end of the frame.
    static void Destroy(Object* object);
    // Destroys after the given seconds of scaled time.
    static void Destroy(Object* object, float seconds);

    // While suspended (a template is being built), new components do not wake; ResumeLifecycle wakes the
    // built tree once its fields and references are in place.
    void SuspendLifecycle() { ++_suspended; }
    void ResumeLifecycle(SceneObject* builtRoot);
    bool LifecycleSuspended() const { return _suspended > 0; }

    // Frame phases, called by the engine loop.
    void RunPendingStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedUpdates();
    void RunDelayedDestroys(float scaledDeltaTime);
    void EndFrame();

    // Destroys everything and forgets all state; for tests and shutdown. Asset trees (templates) stay.
    // While it runs nothing wakes or enables: a disable handler that shows another object (a tool brought
    // out as its zone goes) must not put it into the engine's lists just before it is freed.
    void Reset();
    // Whether Reset is tearing the scene down; handlers that would reach other objects skip their work.
    bool TearingDown() const { return _tearingDown; }

    // The behaviours in the frame loops: live ones that have not shown they have no per-frame work.
    size_t BehaviourCount() const;

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class Transform;

    struct DelayedDestroy {
        Ref<Object> Target;
        float SecondsLeft;
    };

    void AddRoot(std::shared_ptr<SceneObject> object);
    void Register(Behaviour* behaviour);
    void Unregister(Behaviour* behaviour);
    void QueueStart(Behaviour* behaviour);
    void Bury(std::shared_ptr<Object> object) { _graveyard.push_back(std::move(object)); }
    void CompactUpdateList();
    void LeaveLoopsIfIdle(size_t index);

    std::vector<std::shared_ptr<SceneObject>> _roots;
    // Top objects of asset trees (templates): outside the scene, kept by Reset.
    std::vector<std::shared_ptr<SceneObject>> _assets;
    std::vector<Behaviour*> _live;
    size_t _liveHoles = 0;
    std::vector<Ref<Behaviour>> _pendingStarts;
    std::vector<DelayedDestroy> _delayed;
    std::vector<Ref<Object>> _endOfFrame;
    std::vector<std::shared_ptr<Object>> _graveyard;
    int _suspended = 0;
    bool _tearingDown = false;
};

}  // namespace Engine
