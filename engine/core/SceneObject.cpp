/*
 * Builds scene objects and keeps their active state in step with the tree. An object's effective
 * state is its own flag combined with its parent's effective state, and it is stored in each
 * object rather than worked out on demand. A change therefore travels down the branch first, and
 * only then are the behaviours refreshed. SiblingList gives the one vector that owns an object,
 * which Scene and Transform edit to remove or move it.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace Engine {

// The returned pointer does not own the object; the parent's child list or the scene's roots do. A
// parent that no longer exists puts the object at the top level. The transform is linked by hand
// and becomes the first component.
SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    // The constructor is private: objects exist only inside the scene tree.
    std::shared_ptr<SceneObject> object(new SceneObject());
    SceneObject* raw = object.get();
    raw->_name = std::move(name);
    auto transform = std::make_shared<Transform>();
    raw->_transform = transform.get();
    transform->_owner = raw;
    raw->_components.push_back(std::move(transform));
    if (parent != nullptr && Exists(parent)) {
        raw->_parent = parent->Owner();
        raw->_parent->_children.push_back(std::move(object));
        // Copied directly, since the new object's own flag is true and it has no behaviours to
        // notify yet.
        raw->_activeInHierarchy = raw->_parent->_activeInHierarchy;
    } else {
        Scene::Active().AddRoot(std::move(object));
    }
    return raw;
}

SceneObject* SceneObject::CreateAsset(std::string name) {
    std::shared_ptr<SceneObject> object(new SceneObject());
    SceneObject* raw = object.get();
    raw->_name = std::move(name);
    auto transform = std::make_shared<Transform>();
    raw->_transform = transform.get();
    transform->_owner = raw;
    raw->_components.push_back(std::move(transform));
    raw->_asset = true;
    raw->_activeInHierarchy = false;
    Scene::Active()._assets.push_back(std::move(object));
    return raw;
}

// The flag sits on the top object alone, so the answer comes from climbing to it.
bool SceneObject::IsAsset() const {
    const SceneObject* top = this;
    while (top->_parent != nullptr) {
        top = top->_parent;
    }
    return top->_asset;
}

// Passes true so that inactive branches get the layer too.
void SceneObject::SetLayerRecursively(uint32_t layer) {
    Walk(true, [layer](const SceneObject& object) {
        const_cast<SceneObject&>(object)._layer = layer;
        return true;
    });
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

// Dereferencing inside typeid gives the dynamic type, so a class derived from the requested one
// does not match.
Component* SceneObject::GetComponentOfExactType(const std::type_info& type) const {
    for (const auto& component : _components) {
        if (!component->IsDestroyed() && typeid(*component) == type) {
            return component.get();
        }
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

// The owner is set before Refresh, because callbacks run from there may already ask for it.
void SceneObject::Attach(std::shared_ptr<Component> component) {
    component->_owner = this;
    Component* raw = component.get();
    _components.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) {
        behaviour->Refresh();
    }
}

void SceneObject::RefreshActiveInHierarchy() {
    // First bring every flag of the branch up to date, then run the callbacks, so a callback sees the final
    // state of the whole branch.
    std::vector<SceneObject*> changed;
    auto update = [&changed](auto& self, SceneObject* object) -> void {
        const bool parentActive = object->_parent ? object->_parent->_activeInHierarchy : !object->_asset;
        const bool now = object->_activeSelf && parentActive;
        // An unchanged object ends the descent: its children depend on their own flags and this
        // value, so they cannot have changed either. Switching on P reaches its child C, but stops
        // at a child that is switched off itself.
        if (now == object->_activeInHierarchy) {
            return;
        }
        object->_activeInHierarchy = now;
        changed.push_back(object);
        for (const auto& child : object->_children) {
            self(self, child.get());
        }
    };
    update(update, this);
    // Handles, because a callback may destroy objects later in the list.
    std::vector<Ref<SceneObject>> handles(changed.begin(), changed.end());
    for (const auto& handle : handles) {
        if (SceneObject* object = handle.Get()) {
            object->RefreshBehaviours();
        }
    }
}

void SceneObject::RefreshBehaviours() {
    // Index loop: a callback may add components.
    for (size_t i = 0; i < _components.size(); ++i) {
        // The copied pointer keeps the component alive if its own callback removes it from the
        // list.
        const auto component = _components[i];
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
            behaviour->Refresh();
        }
        if (IsDestroyed()) {
            return;
        }
    }
}

// The choice rests on _parent and _asset, so fetch the old list before changing either and the new
// one after.
std::vector<std::shared_ptr<SceneObject>>& SceneObject::SiblingList() const {
    if (_parent) {
        return _parent->_children;
    }
    return _asset ? Scene::Active()._assets : Scene::Active()._roots;
}

}  // namespace Engine
