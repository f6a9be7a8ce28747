#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace Engine {

// Finished assets by name. A name is a path below the asset folder without its extension ("GameBalance",
// "Prefabs", "Maps/loc-1"); JSON assets are "<name>.json". The folder is chosen at run time with SetRoot
// (the program finds it beside itself, tests use the one the build made); until then nothing is found.
// Names that leave the folder ("..", absolute paths) find nothing.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file behind a name with the given extension (".json", ".png", ...), or nothing when the name is
    // unsafe or no such file exists.
    static std::optional<std::filesystem::path> Locate(std::string_view name, std::string_view extension);
    static bool Exists(std::string_view name, std::string_view extension = ".json");
    static std::optional<std::string> LoadText(std::string_view name, std::string_view extension = ".json");
    // Parsed JSON of "<name>.json"; nothing when it is missing. Logs an error naming the file when the text
    // is not JSON.
    static std::optional<Json> LoadJson(std::string_view name);
};

}  // namespace Engine
