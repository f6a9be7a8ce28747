/*
 * Drives behaviours through the frame phases and takes objects and components out of the scene.
 * Behaviours sit in _live, each knowing its own slot. Leaving the list only blanks the slot, and
 * the holes are closed after a pass, so callbacks may enable or disable others during a loop. The
 * deferred Destroy calls queue handles that RunDelayedDestroys and EndFrame pass to
 * DestroyImmediate. What that removes is parked in _graveyard, which EndFrame empties last, so
 * pointers taken earlier in the frame still point at live memory.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine {
namespace {

// Appends a parent before its children: A with children B and D, where B holds C, gives A, B, C,
// D. DestroyImmediate and ResumeLifecycle run callbacks in this order.
void CollectTree(SceneObject* object, std::vector<SceneObject*>& out) {
    out.push_back(object);
    for (const auto& child : object->Children()) {
        CollectTree(child.get(), out);
    }
}

}  // namespace

Scene& Scene::Active() {
    static Scene scene;
    return scene;
}

// The visitor returns false on a match, which stops the walk of that root; found then ends the
// loop over the roots. The cast is needed because Walk hands out const references.
SceneObject* Scene::Find(std::string_view name) const {
    SceneObject* found = nullptr;
    for (const auto& root : _roots) {
        root->Walk(false, [&](const SceneObject& object) {
            if (object.Name() == name) {
                found = const_cast<SceneObject*>(&object);
                return false;
            }
            return true;
        });
        if (found) {
            return found;
        }
    }
    return nullptr;
}

// An object goes with its whole branch: callbacks first, then the destroyed marks, then removal
// from the sibling list. A component follows the same steps alone.
void Scene::DestroyImmediate(Object* object) {
    if (!Exists(object)) {
        return;
    }
    Scene& scene = Active();
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        std::vector<SceneObject*> tree;
        CollectTree(sceneObject, tree);
        // Keep the whole branch alive while callbacks run.
        std::vector<std::shared_ptr<Object>> keep;
        for (SceneObject* o : tree) {
            keep.push_back(o->shared_from_this());
        }
        for (SceneObject* o : tree) {
            for (const auto& component : o->Components()) {
                // A behaviour that an earlier callback in this loop already destroyed is skipped.
                if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
                    behaviour && !behaviour->IsDestroyed()) {
                    behaviour->RunDestroy();
                }
            }
        }
        // Marking waits until the callbacks are done, so an OnDestroy does not find the rest of
        // its branch already marked by this call.
        for (SceneObject* o : tree) {
            o->MarkDestroyed();
            for (const auto& component : o->Components()) {
                component->MarkDestroyed();
            }
        }
        auto& siblings = sceneObject->SiblingList();
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [sceneObject](const auto& o) { return o.get() == sceneObject; });
        if (it != siblings.end()) {
            // Bury takes its own reference before erase drops the list's one; the local keep list
            // ends with this function, the graveyard at EndFrame.
            scene.Bury(*it);
            siblings.erase(it);
        }
        return;
    }
    // Anything that is not a SceneObject is taken to be a Component, without a check.
    auto* component = static_cast<Component*>(object);
    SceneObject* owner = component->Owner();
    // The owner holds a raw pointer to its transform, which would outlive the component if it were
    // removed alone.
    if (owner && component == owner->GetTransform()) {
        Log::Error("A transform cannot be destroyed without its object ({0})", owner->Name());
        return;
    }
    auto keep = component->shared_from_this();
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        behaviour->RunDestroy();
    }
    component->MarkDestroyed();
    if (owner) {
        auto& list = owner->_components;
        auto it = std::find_if(list.begin(), list.end(),
                               [component](const auto& c) { return c.get() == component; });
        if (it != list.end()) {
            scene.Bury(*it);
            list.erase(it);
        }
    }
}

// The queue holds a handle, so an object queued twice, or destroyed before the frame ends, reads
// as null when its entry comes up.
void Scene::Destroy(Object* object) {
    if (Exists(object)) {
        Active()._endOfFrame.emplace_back(object);
    }
}

void Scene::Destroy(Object* object, float seconds) {
    if (Exists(object)) {
        Active()._delayed.push_back({Ref<Object>(object), seconds});
    }
}

// Suspensions nest, and only the call that brings the count to zero wakes anything, and then just
// the tree it was given. Handles are used because waking one object may destroy another in the
// tree.
void Scene::ResumeLifecycle(SceneObject* builtRoot) {
    if (_suspended > 0) {
        --_suspended;
    }
    if (_suspended > 0 || !Exists(builtRoot)) {
        return;
    }
    std::vector<SceneObject*> tree;
    CollectTree(builtRoot, tree);
    std::vector<Ref<SceneObject>> handles(tree.begin(), tree.end());
    for (const auto& handle : handles) {
        if (SceneObject* object = handle.Get()) {
            object->RefreshBehaviours();
        }
    }
}

void Scene::AddRoot(std::shared_ptr<SceneObject> object) {
    _roots.push_back(std::move(object));
}

// The slot number is stored in the behaviour so that Unregister needs no search.
void Scene::Register(Behaviour* behaviour) {
    if (!behaviour->RunsPerFrame()) {
        return;
    }
    behaviour->_updateIndex = static_cast<std::ptrdiff_t>(_live.size());
    _live.push_back(behaviour);
}

// Blanks the slot instead of erasing it, since a running loop would skip the entry that moved up.
// With A, B, C, removing B leaves A, null, C until CompactUpdateList gives C slot 1. An index of
// -1 means not listed, so a second call does nothing.
void Scene::Unregister(Behaviour* behaviour) {
    if (behaviour->_updateIndex >= 0) {
        _live[static_cast<size_t>(behaviour->_updateIndex)] = nullptr;
        behaviour->_updateIndex = -1;
        ++_liveHoles;
    }
}

void Scene::QueueStart(Behaviour* behaviour) {
    _pendingStarts.emplace_back(behaviour);
}

void Scene::RunPendingStarts() {
    // Index loop: a Start may enable further behaviours.
    for (size_t i = 0; i < _pendingStarts.size(); ++i) {
        Behaviour* behaviour = _pendingStarts[i].Get();
        if (behaviour == nullptr || behaviour->_started) {
            continue;
        }
        if (!behaviour->_live) {
            // Disabled before its first frame: it starts when it is enabled again.
            behaviour->_startQueued = false;
            continue;
        }
        // Set before the call, so a second queue entry for the same behaviour is passed over.
        behaviour->_started = true;
        behaviour->Start();
    }
    _pendingStarts.clear();
}

void Scene::LeaveLoopsIfIdle(size_t index) {
    // Read from the list again: the call may have disabled or destroyed the behaviour.
    if (Behaviour* behaviour = _live[index]; behaviour != nullptr && !behaviour->RunsPerFrame()) {
        Unregister(behaviour);
    }
}

// The size is read again on each step, as Update may register more behaviours. One that has not
// started is passed over, which keeps Start ahead of the first Update.
void Scene::RunUpdates() {
    for (size_t i = 0; i < _live.size(); ++i) {
        if (Behaviour* behaviour = _live[i]; behaviour && behaviour->_started && behaviour->_runsUpdate) {
            behaviour->Update();
            LeaveLoopsIfIdle(i);
        }
    }
    // Compaction moves entries and changes their slots, so it has to wait until the loop is over.
    CompactUpdateList();
}

void Scene::RunLateUpdates() {
    for (size_t i = 0; i < _live.size(); ++i) {
        if (Behaviour* behaviour = _live[i]; behaviour && behaviour->_started && behaviour->_runsLateUpdate) {
            behaviour->LateUpdate();
            LeaveLoopsIfIdle(i);
        }
    }
    CompactUpdateList();
}

void Scene::RunFixedUpdates() {
    for (size_t i = 0; i < _live.size(); ++i) {
        if (Behaviour* behaviour = _live[i];
            behaviour && behaviour->_started && behaviour->_runsFixedUpdate) {
            behaviour->FixedUpdate();
            LeaveLoopsIfIdle(i);
        }
    }
    CompactUpdateList();
}

// Due targets are copied out and their entries erased before anything is destroyed, because a
// destroy callback may add to _delayed. A delay of 0.05 with steps of 0.02 falls due on the third
// call.
void Scene::RunDelayedDestroys(float scaledDeltaTime) {
    std::vector<Ref<Object>> due;
    for (auto& entry : _delayed) {
        entry.SecondsLeft -= scaledDeltaTime;
        if (entry.SecondsLeft <= 0.0f) {
            due.push_back(entry.Target);
        }
    }
    _delayed.erase(std::remove_if(_delayed.begin(), _delayed.end(),
                                  [](const DelayedDestroy& d) { return d.SecondsLeft <= 0.0f || !d.Target; }),
                   _delayed.end());
    for (const auto& target : due) {
        DestroyImmediate(target.Get());
    }
}

void Scene::EndFrame() {
    // Index loop: OnDestroy may destroy more at the end of this frame.
    for (size_t i = 0; i < _endOfFrame.size(); ++i) {
        DestroyImmediate(_endOfFrame[i].Get());
    }
    _endOfFrame.clear();
    _graveyard.clear();
}

// Moves the remaining entries forward in their old order and rewrites each stored slot; write
// never passes read, so no unread entry is overwritten.
void Scene::CompactUpdateList() {
    if (_liveHoles == 0) {
        return;
    }
    size_t write = 0;
    for (size_t read = 0; read < _live.size(); ++read) {
        if (Behaviour* behaviour = _live[read]) {
            behaviour->_updateIndex = static_cast<std::ptrdiff_t>(write);
            _live[write++] = behaviour;
        }
    }
    _live.resize(write);
    _liveHoles = 0;
}

// The flag goes up before the first callback runs. The lists are cleared after the roots are gone,
// because an Unregister during destruction still indexes into _live.
void Scene::Reset() {
    _tearingDown = true;
    while (!_roots.empty()) {
        SceneObject* last = _roots.back().get();
        DestroyImmediate(last);
        // If DestroyImmediate left the root in place, it is dropped here; otherwise the loop would
        // not end.
        if (!_roots.empty() && _roots.back().get() == last) {
            _roots.pop_back();
        }
    }
    _live.clear();
    _liveHoles = 0;
    _pendingStarts.clear();
    _delayed.clear();
    _endOfFrame.clear();
    _graveyard.clear();
    _suspended = 0;
    _tearingDown = false;
}

// Holes are subtracted, so the count is also right in the middle of a pass.
size_t Scene::BehaviourCount() const {
    return _live.size() - _liveHoles;
}

}  // namespace Engine
