#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace Frontier {

// Where the program finds its finished assets (balance, templates, maps, sprites, the font) at run time.
// Every default place is relative to the program's own folder, so an installed game and a build folder that
// was moved both find theirs: an "assets" folder beside the program, then "../share/frontier" (the
// program in PREFIX/bin, the assets in PREFIX/share/frontier, as `cmake --install` lays them out), then
// the build folder's "assets" (the program in BUILD/app).
class AssetFolder {
public:
    // A folder holds finished assets when this asset is there; the program cannot start without it.
    static constexpr const char* MARKER = "GameBalance.json";

    static bool HoldsAssets(const std::filesystem::path& folder);
    // The default places, in the order they are tried, for a program in programFolder.
    static std::vector<std::filesystem::path> Candidates(const std::filesystem::path& programFolder);
    // The first candidate that holds assets.
    static std::optional<std::filesystem::path> Find(const std::filesystem::path& programFolder);
    // The folder of the running program (argv0 only when the system cannot say).
    static std::filesystem::path ProgramFolder(const char* argv0);
};

}  // namespace Frontier
