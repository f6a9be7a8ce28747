#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// A plain number with every digit it needs to read back as the same value, never in exponent form:
// 1250000 reads "1250000", 0.1f reads "0.1", 2.5 reads "2.5".
std::string NumberText(double value);
std::string NumberText(float value);

// Text of one value for log messages and user-facing formats. Floats print as NumberText.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return NumberText(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberText(static_cast<double>(value));
    } else {
        std::ostringstream stream;
        stream << value;
        return stream.str();
    }
}

// Replaces the numbered placeholders "{0}", "{1}", ... with the texts of the arguments. A placeholder
// without an argument is kept as written, so a faulty message still shows what was meant.
std::string FormatTexts(std::string_view pattern, const std::vector<std::string>& args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatTexts(pattern, std::vector<std::string>{ToText(args)...});
}

}  // namespace Engine
