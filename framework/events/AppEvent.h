#pragma once

#include <optional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace GeneralTools {

// The identifier of a post on the app-wide bus: a value of any enumeration. The framework does not know the
// game's identifiers, so a subscriber tests which enumeration a post belongs to before reading its value.
class AppEvent {
public:
    AppEvent() : _type(typeid(void)) {}

    template <class E>
    requires std::is_enum_v<E> AppEvent(E value) : _type(typeid(E)), _value(static_cast<long long>(value)) {}

    template <class E>
    bool Is() const {
        return _type == std::type_index(typeid(E));
    }

    template <class E>
    bool Is(E value) const {
        return Is<E>() && _value == static_cast<long long>(value);
    }

    // The value as an E, or nothing when the post belongs to another enumeration.
    template <class E>
    std::optional<E> As() const {
        if (!Is<E>()) {
            return std::nullopt;
        }
        return static_cast<E>(_value);
    }

    long long Value() const { return _value; }

    friend bool operator==(const AppEvent& a, const AppEvent& b) {
        return a._type == b._type && a._value == b._value;
    }

private:
    std::type_index _type;
    long long _value = 0;
};

}  // namespace GeneralTools
