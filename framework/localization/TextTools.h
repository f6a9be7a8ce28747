#pragma once

#include <string>
#include <string_view>

namespace GeneralTools::Localization {

struct TextTools {
    // Lower-cases ASCII letters; other bytes (UTF-8 text included) stay as they are.
    static std::string ToLower(std::string_view text);
};

}  // namespace GeneralTools::Localization
