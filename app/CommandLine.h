#pragma once

#include <filesystem>
#include <string>

namespace Frontier {

// What the program was asked to do, read from its command line.
struct Options {
    bool Headless = false;
    // Frames to run before the program ends; -1 for no limit (the window runs until it is closed, headless
    // runs HEADLESS_FRAMES).
    long Frames = -1;
    std::string Screenshot;
    // Where the saved game and the settings live; empty for the player's data folder.
    std::filesystem::path PreferencesFolder;
    // Where the finished assets are; empty to look for them beside the program (see AssetFolder).
    std::filesystem::path AssetFolder;
};

// The program's command line: every option, its value and the usage text. Parsing never exits; main
// decides what to print and which exit code to use.
class CommandLine {
public:
    enum class Outcome { Run, Help, Error };
    struct Result {
        Outcome What = Outcome::Run;
        Options Chosen;
        // For Error: what was wrong ("--frames needs a whole number of frames, not \"ten\"").
        std::string Message;
    };

    static constexpr long HEADLESS_FRAMES = 60;
    // The exit code of a command line the program does not understand.
    static constexpr int USAGE_EXIT_CODE = 2;

    static Result Parse(int argc, const char* const* argv);
    static const char* Usage();
};

}  // namespace Frontier
