#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/Preferences.h"

namespace Engine {

// Preferences in one JSON file (an object of string values, FILE_NAME) in a folder: the folder the caller
// chooses, else the user's data folder for the game. Read once when made; written only by Save, atomically:
// the values go to a temporary sibling that is flushed to disk and then renamed over the file, so a crash or
// a full disk during a save leaves the previous file whole. A file that cannot be read or is not such an
// object is reported and moved aside to a ".corrupt" sibling (its bytes kept), and the store starts empty;
// when it cannot be moved aside, Save refuses to overwrite it. Something other than a file in its place (a
// folder) is reported and left alone, and the store runs without saving.
class PreferencesFile : public IPreferences {
public:
    static constexpr const char* FILE_NAME = "preferences.json";

    // folder: where the file lives; empty for DefaultFolder(). The folder is made when missing.
    explicit PreferencesFile(const std::filesystem::path& folder = {});

    // The user's data folder for the game (UserDataFolder: $XDG_DATA_HOME/Frontier, else
    // ~/.local/share/Frontier), or empty when there is none.
    static std::filesystem::path DefaultFolder();

    std::string Get(std::string_view key, std::string_view defaultValue = {}) const override;
    void Set(std::string_view key, std::string value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    bool Save() override;

    const std::filesystem::path& FilePath() const { return _path; }

private:
    void Load();
    void SetAside(const std::string& reason);

    std::filesystem::path _path;
    std::map<std::string, std::string, std::less<>> _values;
    // Set when an unreadable file could not be moved aside, or the path is not a file: it must not be
    // overwritten.
    bool _blocked = false;
};

}  // namespace Engine
