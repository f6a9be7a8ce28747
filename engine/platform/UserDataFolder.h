#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// The folder where a program keeps the player's data (the saved game and the settings), after the XDG base
// directory rules: $XDG_DATA_HOME/<app>, else $HOME/.local/share/<app>, else the home folder from the user
// database. A variable that is unset, empty or not an absolute path is ignored, so an empty XDG_DATA_HOME
// never puts the data at the root of the file system.
class UserDataFolder {
public:
    // For the running user; empty when no home folder can be found. The folder is not made here.
    static std::filesystem::path Find(std::string_view app);
    // The same rules over given values (null for unset); for tests.
    static std::filesystem::path Choose(std::string_view app, const char* xdgDataHome, const char* home,
                                        const char* accountHome);
};

}  // namespace Engine
