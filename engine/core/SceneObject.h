#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

// An object of the scene: a name, an active flag, a layer, a transform and an ordered list of components.
// A parent owns its children; the scene owns the top-level objects. Create objects with Create and end them
// with Scene::Destroy; hold them through Ref<SceneObject>.
class SceneObject : public Object {
public:
    // A new active object under parent (null: the top level of the active scene).
    static SceneObject* Create(std::string name = "Object", Transform* parent = nullptr);
    // A new top-level object outside the scene, for templates kept as assets: it and everything below it
    // are never active in the hierarchy (their behaviours never wake), Scene::Find does not see them and
    // Scene::Reset keeps them. Copies of it are ordinary scene objects.
    static SceneObject* CreateAsset(std::string name);
    // Whether the object belongs to an asset tree rather than the scene.
    bool IsAsset() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    uint32_t Layer() const { return _layer; }
    void SetLayer(uint32_t layer) { _layer = layer; }
    // Sets the layer of this object and of every object below it.
    void SetLayerRecursively(uint32_t layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform* GetTransform() const { return _transform; }
    SceneObject* Parent() const { return _parent; }
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return _children; }
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // Adds an already made component (used by the type registry).
    Component* AddComponent(std::shared_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // The first component that is a T or derives from it (interfaces too), in list order.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get());
                match != nullptr && !component->IsDestroyed()) {
                return match;
            }
        }
        return nullptr;
    }
    // The first component whose dynamic type is exactly T.
    template <class T>
    T* GetComponentExact() const {
        return static_cast<T*>(GetComponentOfExactType(typeid(T)));
    }
    Component* GetComponentOfExactType(const std::type_info& type) const;

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get());
                match != nullptr && !component->IsDestroyed()) {
                result.push_back(match);
            }
        }
        return result;
    }

    // Depth-first in hierarchy order, this object first. Inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const SceneObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        Walk(includeInactive, [&](const SceneObject& object) {
            for (T* match : object.GetComponents<T>()) {
                result.push_back(match);
            }
            return true;
        });
        return result;
    }
    // This object, then its parents upwards.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
            if (T* match = object->GetComponent<T>()) {
                return match;
            }
        }
        return nullptr;
    }

    // Visits this object and its descendants depth-first while visit returns true. Inactive branches are
    // skipped unless includeInactive.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !_activeInHierarchy) {
            return true;
        }
        if (!visit(*this)) {
            return false;
        }
        // Index loop: the visit may add children.
        for (size_t i = 0; i < _children.size(); ++i) {
            const auto child = _children[i];
            if (!child->IsDestroyed() && !child->Walk(includeInactive, visit)) {
                return false;
            }
        }
        return true;
    }

    // The path of names from the top level ("Root/Body/Head").
    std::string Path() const;

private:
    friend class Transform;
    friend class Scene;
    friend class Behaviour;

    SceneObject() = default;
    void Attach(std::shared_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void RefreshBehaviours();
    std::vector<std::shared_ptr<SceneObject>>& SiblingList() const;

    std::string _name;
    uint32_t _layer = 0;
    std::string _tag;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _asset = false;  // set on the top object of an asset tree only
    SceneObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
};

template <class T>
T* Component::GetComponent() const {
    return _owner ? _owner->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _owner ? _owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _owner ? _owner->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent() const {
    return _owner ? _owner->GetComponentInParent<T>() : nullptr;
}

}  // namespace Engine
