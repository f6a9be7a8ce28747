/*
 * Picks a data folder from up to three candidate base folders. Find collects them from the
 * environment and the user database, and Choose ranks them without reading either, so the order
 * can be tried with plain values.
 */
#include "engine/platform/UserDataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Engine {
namespace {

bool IsUsable(const char* folder) {
    return folder != nullptr && folder[0] != '\0' && std::filesystem::path(folder).is_absolute();
}

// The home folder that the user database gives the running user, or empty.
std::string AccountHome() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a zero result with found left null, so both are checked. The
    // strings of entry lie in buffer, so pw_dir is copied out on return.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr) {
        return {};
    }
    return found->pw_dir;
}

}  // namespace

// With app "game", "/data" gives /data/game, while a home of "/home/u" gives
// /home/u/.local/share/game.
std::filesystem::path UserDataFolder::Choose(std::string_view app, const char* xdgDataHome, const char* home,
                                             const char* accountHome) {
    if (IsUsable(xdgDataHome)) {
        return std::filesystem::path(xdgDataHome) / app;
    }
    for (const char* folder : {home, accountHome}) {
        if (IsUsable(folder)) {
            return std::filesystem::path(folder) / ".local" / "share" / app;
        }
    }
    return {};
}

std::filesystem::path UserDataFolder::Find(std::string_view app) {
    const char* home = std::getenv("HOME");
    // The user database is asked only when HOME does not do.
    const std::string accountHome = IsUsable(home) ? std::string() : AccountHome();
    return Choose(app, std::getenv("XDG_DATA_HOME"), home, accountHome.c_str());
}

}  // namespace Engine
