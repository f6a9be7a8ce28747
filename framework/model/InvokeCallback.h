#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace GeneralTools::Model {

// A callback with no arguments and no result that can be compared, so that a scheduled invocation can be
// cancelled by naming the same callback again. Callbacks bound to the same object and the same method are
// equal; a callback made from a plain function object is equal only to its own copies.
class InvokeCallback {
public:
    InvokeCallback() = default;
    InvokeCallback(std::nullptr_t) {}

    // The method Method of target, e.g. InvokeCallback::Bind<&UnitModel::Respawn>(this).
    template <auto Method, class T>
    static InvokeCallback Bind(T* target) {
        InvokeCallback callback;
        callback._target = target;
        callback._method = &MethodTag<Method, T>;
        callback._call = [target] { (target->*Method)(); };
        return callback;
    }

    // Any function object; it has an identity of its own, shared by its copies.
    static InvokeCallback FromFunction(std::function<void()> function) {
        InvokeCallback callback;
        callback._call = std::move(function);
        if (callback._call) {
            auto identity = std::make_shared<char>();
            callback._target = identity.get();
            callback._identity = std::move(identity);
        }
        return callback;
    }

    explicit operator bool() const { return static_cast<bool>(_call); }
    void operator()() const { _call(); }

    friend bool operator==(const InvokeCallback& a, const InvokeCallback& b) {
        return a._target == b._target && a._method == b._method;
    }

private:
    // One object per bound method, whose address tells the methods apart.
    template <auto Method, class T>
    static inline const char MethodTag = 0;

    const void* _target = nullptr;
    const void* _method = nullptr;
    std::function<void()> _call;
    std::shared_ptr<char> _identity;
};

}  // namespace GeneralTools::Model
