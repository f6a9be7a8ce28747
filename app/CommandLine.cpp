/*
 * Turns the argument list into a Result in one pass from left to right: flags are set directly,
 * while an option with a value takes the next argument too. The first problem ends the pass with
 * an error message, and nothing is printed here.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace Frontier {
namespace {

constexpr const char* USAGE =
    "usage: frontier [--headless] [--frames N] [--screenshot FILE.png] [--prefs DIR] [--assets DIR]\n"
    "\n"
    "  --headless         run without a window, on fixed 60 Hz frames (60 frames unless --frames is given)\n"
    "  --frames N         stop after N frames (a whole number, at least 1)\n"
    "  --screenshot FILE  draw through OpenGL and write the last frame to FILE as a PNG picture\n"
    "  --prefs DIR        keep the saved game and the settings in DIR/preferences.json\n"
    "                     (default: $XDG_DATA_HOME/Frontier, else ~/.local/share/Frontier)\n"
    "  --assets DIR       read the finished assets from DIR (default: beside the program, then\n"
    "                     ../share/frontier, then the build folder's assets)\n"
    "  --help             print this text and exit\n";

// Starts from a fresh Result, so options accepted before the error are dropped.
CommandLine::Result Failure(std::string message) {
    CommandLine::Result result;
    result.What = CommandLine::Outcome::Error;
    result.Message = std::move(message);
    return result;
}

// A frame count is written as digits only: no sign, no spaces, no suffix, and it fits a long.
bool ParseFrames(std::string_view text, long& frames) {
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no digit, so "60x" stores 60 but leaves ptr
    // before end and is refused. A number too large for long comes back as an error. Since frames
    // may be written before a refusal, the caller must not use it after false.
    const auto [ptr, error] = std::from_chars(text.data(), end, frames);
    return !text.empty() && text.front() != '-' && error == std::errc() && ptr == end && frames >= 1;
}

// Applies one option that takes a value; false with a message when the value is not one it accepts.
bool ApplyValue(std::string_view option, std::string_view value, Options& options, std::string& message) {
    // An empty string in Options stands for "not given", so accepting one would quietly select the
    // default.
    if (value.empty()) {
        message = std::string(option) + " needs a non-empty value";
        return false;
    }
    if (option == "--frames") {
        if (!ParseFrames(value, options.Frames)) {
            message =
                "--frames needs a whole number of frames, at least 1, not \"" + std::string(value) + "\"";
            return false;
        }
    } else if (option == "--screenshot") {
        options.Screenshot = std::string(value);
    } else if (option == "--prefs") {
        options.PreferencesFolder = std::string(value);
    } else {
        // What remains here is --assets, because TakesValue admits four names. A new option with a
        // value needs its name there and a branch here.
        options.AssetFolder = std::string(value);
    }
    return true;
}

bool TakesValue(std::string_view option) {
    return option == "--frames" || option == "--screenshot" || option == "--prefs" || option == "--assets";
}

}  // namespace

// A repeated option overwrites its earlier value. --help returns at once, so mistakes after it go
// unreported, while a mistake before it still wins.
CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    Result result;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help") {
            result.What = Outcome::Help;
            return result;
        }
        if (option == "--headless") {
            result.Chosen.Headless = true;
            continue;
        }
        if (!TakesValue(option)) {
            return Failure("unknown option " + std::string(option));
        }
        // An option in the value's place means the value was left out.
        if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
            return Failure(std::string(option) + " needs a value");
        }
        std::string message;
        // The increment consumes the value, so the loop continues at the next option.
        if (!ApplyValue(option, argv[++i], result.Chosen, message)) {
            return Failure(message);
        }
    }
    return result;
}

const char* CommandLine::Usage() {
    return USAGE;
}

}  // namespace Frontier
