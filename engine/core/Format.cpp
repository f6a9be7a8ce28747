#include "engine/core/Format.h"

#include <cctype>

namespace Engine {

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
