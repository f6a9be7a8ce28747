#pragma once

#include <cmath>
#include <functional>
#include <type_traits>

namespace Engine {

// What a tween changes. The tween decides the progress (delay, loops, direction, ease) and hands it to its
// action, which reads its start values once and writes the value for each progress.
class ITweenAction {
public:
    virtual ~ITweenAction() = default;
    // Reads the start values; called once when the tween starts. relative: the end is an offset.
    virtual void Begin(bool relative) = 0;
    // Writes the value for the eased progress (0 start, 1 end; may overshoot with some eases).
    virtual void Apply(float progress) = 0;
};

// Linear interpolation for every value type a tween can drive: a type's own static Lerp when it has one
// (colours), else a + (b - a) * t. Integers round halves to even.
template <class T>
T InterpolateValue(const T& from, const T& to, float t) {
    if constexpr (std::is_integral_v<T>) {
        const double value =
            static_cast<double>(from) + (static_cast<double>(to) - from) * static_cast<double>(t);
        return static_cast<T>(std::nearbyint(value));
    } else if constexpr (requires { T::Lerp(from, to, t); }) {
        return T::Lerp(from, to, t);
    } else {
        return from + (to - from) * t;
    }
}

// A value read through a getter and written through a setter.
template <class T>
class ValueAction : public ITweenAction {
public:
    ValueAction(std::function<T()> getter, std::function<void(const T&)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    void Begin(bool relative) override {
        _start = _getter();
        if constexpr (requires(T a) { a + a; }) {
            if (relative) {
                _end = _start + _end;
            }
        }
    }
    void Apply(float progress) override { _setter(InterpolateValue(_start, _end, progress)); }

private:
    std::function<T()> _getter;
    std::function<void(const T&)> _setter;
    T _start{};
    T _end;
};

}  // namespace Engine
