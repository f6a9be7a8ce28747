#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace GeneralTools::Localization {

// The languages of the texts. The value of Ru or En is the index of its text in a token's translations.
enum class Language : std::int32_t { None = -1, Ru = 0, En = 1 };
FRONTIER_ENUM(Language, {Language::None, "None"}, {Language::Ru, "Ru"}, {Language::En, "En"})

// The number of texts per token: one per language after None.
inline constexpr int LANGUAGE_COUNT = 2;

}  // namespace GeneralTools::Localization
