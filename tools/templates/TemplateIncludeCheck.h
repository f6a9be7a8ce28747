#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Frontier::Tools {

// The names a template text includes ("template": "Objects/SmallWood", anywhere in it) that are not
// templates of folder (folder/name.json), as messages "file: /json/path: ..."; also a text that is not JSON.
std::vector<std::string> CheckIncludes(const std::string& text, const std::string& file,
                                       const std::filesystem::path& folder);
// CheckIncludes for every .json file below folder, in name order.
std::vector<std::string> CheckTemplateIncludes(const std::filesystem::path& folder);

}  // namespace Frontier::Tools
