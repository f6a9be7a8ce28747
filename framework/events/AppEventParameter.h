#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace GeneralTools {

// One parameter of a bus post. Posters pass integers (counts, enumeration values), floats, flags and texts;
// subscribers read them by position and kind, or as text.
class AppEventParameter {
public:
    using Value = std::variant<long long, double, bool, std::string>;

    AppEventParameter(bool value) : _value(value) {}
    AppEventParameter(const char* value) : _value(std::string(value)) {}
    AppEventParameter(std::string value) : _value(std::move(value)) {}

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) AppEventParameter(T value)
        : _value(static_cast<long long>(value)) {}

    template <class T>
    requires std::is_floating_point_v<T> AppEventParameter(T value) : _value(static_cast<double>(value)) {}

    // Enumeration values travel as their integers.
    template <class E>
    requires std::is_enum_v<E> AppEventParameter(E value) : _value(static_cast<long long>(value)) {}

    const Value& Get() const { return _value; }

    // The integer when the parameter holds one.
    std::optional<long long> Integer() const;

    // The parameter's text form: integers in decimal, floats in their shortest form, "True"/"False".
    std::string Text() const;

    friend bool operator==(const AppEventParameter& a, const AppEventParameter& b) {
        return a._value == b._value;
    }

private:
    Value _value;
};

}  // namespace GeneralTools
