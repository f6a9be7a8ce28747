// The frontier program: the game in a window, or headless for tests and automation.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/PreferencesFile.h"
#include "game/core/MainGame.h"
#include "game/core/save/PreferencesAccess.h"

namespace {

struct Options {
    bool Headless = false;
    long Frames = -1;
    // Where the saved game and the settings live; empty for the player's data folder.
    std::filesystem::path PreferencesFolder;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            options.Frames = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--prefs" && i + 1 < argc) {
            options.PreferencesFolder = argv[++i];
        } else {
            std::cerr << "frontier: unknown option " << arg << "\n"
                      << "usage: frontier [--headless] [--frames N] [--prefs DIR]\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
    Game::Scripts::SetPreferences(std::make_shared<Engine::PreferencesFile>(options.PreferencesFolder));
    Game::Scripts::MainGame::CreateSceneRoot();
    const long frames = options.Frames < 0 ? 60 : options.Frames;
    for (long i = 0; i < frames; ++i) {
        Engine::EngineLoop::Frame(1.0f / 60.0f);
    }
    Engine::Log::Info("Ran {0} frames", frames);
    return 0;
}
