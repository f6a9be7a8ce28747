/*
 * Maps asset names to files below one root folder and reads them as text or JSON. Locate is the
 * single gate: Exists and LoadText call it, and LoadJson goes through LoadText, so the name rules
 * and the regular-file test cover them all. The root is shared by the whole process and is looked
 * up anew on every call.
 */
#include "engine/assets/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Empty until the program (or a test) says where the finished assets are.
std::filesystem::path& RootPath() {
    static std::filesystem::path root;
    return root;
}

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) {
        return false;
    }
    const std::filesystem::path path{std::string(name)};
    // Whole path parts are compared, so "Maps/v1..2" passes and "Maps/../x" does not.
    for (const auto& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}

const std::filesystem::path& Resources::Root() {
    return RootPath();
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view name, std::string_view extension) {
    // With no folder chosen a name would be looked up in the working folder: find nothing instead.
    if (!IsSafeName(name) || RootPath().empty()) {
        return std::nullopt;
    }
    // The extension is appended as text, so a dot in the name stays: "Maps/v1.2" gives
    // "Maps/v1.2.json".
    std::filesystem::path path = RootPath() / (std::string(name) + std::string(extension));
    // With an error_code a failed query gives false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    return path;
}

bool Resources::Exists(std::string_view name, std::string_view extension) {
    return Locate(name, extension).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view name, std::string_view extension) {
    const auto path = Locate(name, extension);
    if (!path) {
        return std::nullopt;
    }
    std::ifstream file(*path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<Json> Resources::LoadJson(std::string_view name) {
    const auto text = LoadText(name, ".json");
    if (!text) {
        return std::nullopt;
    }
    try {
        return Json::parse(*text);
    } catch (const Json::parse_error& error) {
        Log::Error("Asset {0}.json is not valid JSON: {1}", name, error.what());
        return std::nullopt;
    }
}

}  // namespace Engine
