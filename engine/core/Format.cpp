#include "engine/core/Format.h"

#include <array>
#include <cctype>
#include <charconv>

namespace Engine {
namespace {

// The shortest digits that read back as the value, in fixed notation. The largest double has 309 digits
// before the point; the smallest needs some 770 after it.
template <class T>
std::string FixedShortest(T value) {
    std::array<char, 1100> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string NumberText(double value) {
    return FixedShortest(value);
}
std::string NumberText(float value) {
    return FixedShortest(value);
}

std::string FormatTexts(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t j = i + 1;
            size_t index = 0;
            bool hasDigits = false;
            while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) {
                index = index * 10 + static_cast<size_t>(pattern[j] - '0');
                hasDigits = true;
                ++j;
            }
            if (hasDigits && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
                out += args[index];
                i = j;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace Engine
