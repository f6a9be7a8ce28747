#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace Engine {

// What a reference in data points at: an object, or one named component of it.
struct ReferenceTarget {
    SceneObject* Object = nullptr;
    // Set when the data named the component (a path ending in ":TypeName", or a copied component
    // reference); then the reference must be to that very component.
    Component* NamedComponent = nullptr;
};

// References between scene objects cannot be written as plain values; they mean something only inside the
// tree being built or copied. While a template is instantiated or an object copied, a context is current
// and Ref<T> fields go through it: a template names its targets by path ("Body/Head",
// "Body/Head:Game::Scripts::UnitView"), a copy keeps them by identity. Outside such a scope a reference is
// written as null and reading one is a data error.
class ReferenceContext {
public:
    virtual ~ReferenceContext() = default;

    // The context of the innermost scope, or null.
    static ReferenceContext* Current();

    // The JSON form of a reference to a live target.
    virtual Json Write(Object& target) = 0;
    // The target that a JSON reference (not null) names. Throws DataError when it names nothing.
    virtual ReferenceTarget Resolve(const Json& json) = 0;

private:
    friend class ReferenceScope;
    static ReferenceContext*& CurrentSlot();
};

// Makes a context current for its lifetime.
class ReferenceScope {
public:
    explicit ReferenceScope(ReferenceContext& context) : _previous(ReferenceContext::CurrentSlot()) {
        ReferenceContext::CurrentSlot() = &context;
    }
    ~ReferenceScope() { ReferenceContext::CurrentSlot() = _previous; }
    ReferenceScope(const ReferenceScope&) = delete;
    ReferenceScope& operator=(const ReferenceScope&) = delete;

private:
    ReferenceContext* _previous;
};

namespace Detail {

// The T that a resolved target stands for: the named component when there is one, else the object itself
// (T a scene object) or its first component that is a T.
template <class T>
T* PickReference(const ReferenceTarget& target) {
    if (target.NamedComponent != nullptr) {
        return dynamic_cast<T*>(static_cast<Object*>(target.NamedComponent));
    }
    if (target.Object == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<T, SceneObject>) {
        return target.Object;
    } else {
        return target.Object->GetComponent<T>();
    }
}

}  // namespace Detail

template <class T>
Json WriteJson(const Ref<T>& reference) {
    T* target = reference.Get();
    ReferenceContext* context = ReferenceContext::Current();
    if (target == nullptr || context == nullptr) {
        return Json(nullptr);
    }
    return context->Write(*target);
}

template <class T>
void ReadJson(const Json& json, Ref<T>& reference) {
    if (json.is_null()) {
        reference = nullptr;
        return;
    }
    ReferenceContext* context = ReferenceContext::Current();
    if (context == nullptr) {
        throw DataError("a reference can only be read inside a template or a copy");
    }
    T* found = Detail::PickReference<T>(context->Resolve(json));
    if (found == nullptr) {
        throw DataError("reference " + json.dump() + " is not a " + TypeName<T>());
    }
    reference = Ref<T>(found);
}

}  // namespace Engine
