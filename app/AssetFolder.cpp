/*
 * Finds the asset folder by testing a short list of places, derived from the running program's
 * folder, for a marker file; the first match wins.
 */
#include "app/AssetFolder.h"

#include <system_error>

namespace Frontier {

bool AssetFolder::HoldsAssets(const std::filesystem::path& folder) {
    std::error_code error;
    // With an error_code, a missing or unreadable folder gives false instead of throwing, so Find
    // goes on to the next place.
    return std::filesystem::is_regular_file(folder / MARKER, error);
}

std::vector<std::filesystem::path> AssetFolder::Candidates(const std::filesystem::path& programFolder) {
    // The two relative paths come from the build's install and build layouts (app/CMakeLists.txt).
    return {programFolder / "assets", (programFolder / FRONTIER_INSTALLED_ASSETS).lexically_normal(),
            (programFolder / FRONTIER_BUILD_ASSETS).lexically_normal()};
}

std::optional<std::filesystem::path> AssetFolder::Find(const std::filesystem::path& programFolder) {
    for (const auto& candidate : Candidates(programFolder)) {
        if (HoldsAssets(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::filesystem::path AssetFolder::ProgramFolder(const char* argv0) {
    std::error_code error;
    // On Linux this link names the real executable, even when the program was started through PATH
    // or a symlink.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
    return std::filesystem::absolute(argv0, error).parent_path();
}

}  // namespace Frontier
