// The frontier program: the game in a window, or headless for tests and automation.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

struct Options {
    bool Headless = false;
    long Frames = -1;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            options.Frames = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::cerr << "frontier: unknown option " << arg << "\n"
                      << "usage: frontier [--headless] [--frames N]\n";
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
    Engine::SceneObject::Create("Root");
    const long frames = options.Frames < 0 ? 60 : options.Frames;
    for (long i = 0; i < frames; ++i) {
        Engine::EngineLoop::Frame(1.0f / 60.0f);
    }
    Engine::Log::Info("Ran {0} frames", frames);
    return 0;
}
