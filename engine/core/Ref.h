#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

// A handle to a scene object or component that may be destroyed while the handle is held. It reads as
// null once its object is destroyed. Copyable, comparable, and cheap to keep in models.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object != nullptr) {
            _pointer = std::shared_ptr<T>(object->shared_from_this(), object);
            _object = object;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    // The object, or null when there is none or it was destroyed. Valid until the end of the frame.
    T* Get() const {
        // The game runs on one thread: while the owner's count is not zero the object lives, so it is
        // read without locking the weak pointer (two atomic read-modify-writes on every call).
        if (_pointer.expired() || _object->IsDestroyed()) {
            return nullptr;
        }
        return _object;
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        _pointer.reset();
        _object = nullptr;
    }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Two handles are equal when they point at the same live object, or both read as null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::weak_ptr<T> _pointer;
    T* _object = nullptr;
};

}  // namespace Engine
