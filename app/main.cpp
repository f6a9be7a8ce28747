// The frontier program: the game in a window, or headless for tests and automation.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/PreferencesFile.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlRenderer.h"
#include "framework/model/Models.h"
#include "game/core/save/GameSave.h"
#include "game/core/save/PreferencesAccess.h"
#include "game/presentation/scene/GameScene.h"

namespace {

struct Options {
    bool Headless = false;
    long Frames = -1;
    std::string Screenshot;
    // Where the saved game and the settings live; empty for the player's data folder.
    std::filesystem::path PreferencesFolder;
};

constexpr const char* USAGE =
    "usage: frontier [--headless] [--frames N] [--screenshot FILE.png] [--prefs DIR]\n";

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") {
            options.Headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            options.Frames = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.Screenshot = argv[++i];
        } else if (arg == "--prefs" && i + 1 < argc) {
            options.PreferencesFolder = argv[++i];
        } else {
            std::cerr << "frontier: unknown option " << arg << "\n" << USAGE;
            return false;
        }
    }
    return true;
}

// Set by SIGTERM and SIGINT (a desktop session ends its programs so at log-out) in a run without a window.
// The handler only sets the flag; the frame loop turns it into a quit request, the same one closing the
// window makes. With a window, the platform layer turns these signals into that window's quit event.
volatile std::sig_atomic_t terminationRequested = 0;

extern "C" void OnTerminationSignal(int /*signal*/) {
    terminationRequested = 1;
}

void WatchTerminationSignals() {
    std::signal(SIGTERM, OnTerminationSignal);
    std::signal(SIGINT, OnTerminationSignal);
}

void ForwardTermination(Engine::Input& input) {
    if (terminationRequested != 0) {
        terminationRequested = 0;
        input.RequestQuit();
    }
}

// Headless without a screenshot: the null backend, fixed 60 Hz frames.
int RunHeadless(long frames) {
    WatchTerminationSignals();
    Engine::NullRenderer renderer;
    Engine::Input& input = Engine::Input::Current();
    long frame = 0;
    while (frame < frames && !input.QuitRequested()) {
        ForwardTermination(input);
        Engine::EngineLoop::Frame(1.0f / 60.0f);
        Engine::RenderSystem::Render(renderer);
        ++frame;
    }
    Engine::Log::Info("Ran {0} frames", frame);
    return 0;
}

int RunWithGl(const Options& options) {
    Engine::WindowOptions windowOptions;
    windowOptions.Hidden = options.Headless;
    windowOptions.VSync = !options.Headless;
    auto window = Engine::Window::Create(windowOptions);
    if (!window) {
        return 1;
    }
    auto renderer = Engine::GlRenderer::Create();
    if (!renderer) {
        return 1;
    }
    Engine::Input& input = Engine::Input::Current();
    double last = window->Seconds();
    long frame = 0;
    // Headless runs a fixed number of 60 Hz frames; the window runs at the display's rate until closed.
    while (options.Frames < 0 || frame < options.Frames) {
        window->PollEvents(input);
        if (input.QuitRequested()) {
            break;
        }
        float dt = 1.0f / 60.0f;
        if (!options.Headless) {
            const double now = window->Seconds();
            dt = static_cast<float>(std::min(now - last, 0.1));
            last = now;
        }
        Engine::EngineLoop::Frame(dt);
        Engine::RenderSystem::Render(*renderer);
        ++frame;
        if (!options.Headless) {
            window->SwapBuffers();
        }
        if (input.QuitRequested()) {
            break;
        }
    }
    if (!options.Screenshot.empty()) {
        const auto pixels = renderer->ReadPixels();
        if (!pixels || !pixels->SavePng(options.Screenshot)) {
            return 1;
        }
        Engine::Log::Info("Wrote {0}", options.Screenshot);
    }
    Engine::Log::Info("Ran {0} frames", frame);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
    Game::Scripts::SetPreferences(std::make_shared<Engine::PreferencesFile>(options.PreferencesFolder));
    Game::Scripts::GameScene::Build();
    int result = 0;
    if (options.Headless && options.Screenshot.empty()) {
        result = RunHeadless(options.Frames < 0 ? 60 : options.Frames);
    } else {
        result = RunWithGl(options);
    }
    // An orderly end (the window closed, a termination signal, the frames run) keeps the last seconds of
    // play, which the autosave every few seconds would lose.
    Game::Scripts::GameSave::SaveOnQuit();
    // The models go before the program's statics (the event bus among them) that they unsubscribe from.
    GeneralTools::Model::Models::Reset();
    Engine::EngineLoop::Reset();
    return result;
}
