/*
 * Checks that the templates named in JSON texts exist as files, collecting messages instead of
 * stopping at the first problem. CheckTemplateIncludes gathers the .json files below a folder and
 * hands each text to CheckIncludes, which parses it and lets Walk descend through the tree. An
 * empty result means that no problem was found.
 */
#include "tools/templates/TemplateIncludeCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Frontier::Tools {

namespace {

using Engine::Json;

// A name stays inside the folder: relative, without "." or ".." parts.
bool IsSafeName(const std::string& name) {
    // The loop below also rejects "a//b", whose middle part is empty, and "a/../b".
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) {
        return false;
    }
    std::stringstream parts(name);
    for (std::string part; std::getline(parts, part, '/');) {
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
    }
    return true;
}

// Path grows by one step per level, so the name in {"children": [{"template": "X"}]} is reported
// at /children/0/template.
void Walk(const Json& json, const std::string& path, const std::string& file,
          const std::filesystem::path& folder, std::vector<std::string>& problems) {
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            const std::string at = path + "/" + key;
            if (key == "template" && value.is_string()) {
                const std::string name = value.get<std::string>();
                std::error_code error;
                // The name is checked first, so a rejected one never reaches the file system. With
                // the error code, a failed lookup counts as a missing template instead of
                // throwing.
                if (!IsSafeName(name) ||
                    !std::filesystem::is_regular_file(folder / (name + ".json"), error)) {
                    problems.push_back(file + ": " + at + ": includes \"" + name +
                                       "\", which is not a template in " + folder.string());
                }
                // A string has nothing below it to walk. A "template" that holds an object or
                // array falls through and is searched like other values.
                continue;
            }
            Walk(value, at, file, folder, problems);
        }
    } else if (json.is_array()) {
        for (size_t i = 0; i < json.size(); ++i) {
            Walk(json[i], path + "/" + std::to_string(i), file, folder, problems);
        }
    }
}

}  // namespace

std::vector<std::string> CheckIncludes(const std::string& text, const std::string& file,
                                       const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    try {
        Walk(Engine::ParseJsonText(text), "", file, folder, problems);
    } catch (const Engine::DataError& error) {
        // Parsing ends before Walk starts, so a text that fails to parse yields just this one
        // message.
        problems.push_back(file + ": " + error.what());
    }
    return problems;
}

std::vector<std::string> CheckTemplateIncludes(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // A folder that cannot be opened skips the loop, and without this test it would look like one
    // without problems.
    if (error) {
        return {folder.string() + ": " + error.message()};
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> problems;
    for (const auto& path : files) {
        std::ifstream stream(path, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        // Names are resolved from the top folder, even for a file in a subfolder.
        auto found = CheckIncludes(text.str(), path.string(), folder);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

}  // namespace Frontier::Tools
