#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class SceneObject;
class Transform;

// A part of a scene object. Owned by its object; reached from outside through Ref<T>.
class Component : public Object {
public:
    Component() = default;

    SceneObject* Owner() const { return _owner; }
    Transform* GetTransform() const;
    const std::string& Name() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

private:
    friend class SceneObject;
    SceneObject* _owner = nullptr;
};

}  // namespace Engine
