/*
 * Reads a parameter back, either strictly as an integer or as text whatever kind it holds.
 */
#include "framework/events/AppEventParameter.h"

#include "engine/core/Format.h"

namespace GeneralTools {

std::optional<long long> AppEventParameter::Integer() const {
    if (const auto* number = std::get_if<long long>(&_value)) {
        return *number;
    }
    // No conversion is tried: a parameter holding true or 2.0 gives nothing.
    return std::nullopt;
}

std::string AppEventParameter::Text() const {
    return std::visit([](const auto& value) { return Engine::ToText(value); }, _value);
}

}  // namespace GeneralTools
