// The frontier program: the game in a window, or headless for tests and automation.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudio.h"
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
#include "engine/ui/UiSystem.h"
#include "framework/model/Models.h"
#include "game/core/save/PreferencesAccess.h"
#include "game/session/GameScene.h"
#include "game/session/save/GameSave.h"

namespace {

using Frontier::Options;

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
    // The window plays through the speakers; headless runs keep the recorder (without an audio output the
    // window plays silently).
    if (!options.Headless) {
        Engine::Audio::Install(Engine::MixerAudio::Open());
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

// The folder given with --assets, else the first default place that holds assets; nothing (with the
// reason printed) when there is none. exitCode says how the program ends then.
std::optional<std::filesystem::path> ChooseAssetFolder(const Options& options, const char* argv0,
                                                       int& exitCode) {
    using Frontier::AssetFolder;
    if (!options.AssetFolder.empty()) {
        if (AssetFolder::HoldsAssets(options.AssetFolder)) {
            return options.AssetFolder;
        }
        std::cerr << "frontier: --assets " << options.AssetFolder.string() << " holds no finished assets (no "
                  << AssetFolder::MARKER << ")\n"
                  << Frontier::CommandLine::Usage();
        exitCode = Frontier::CommandLine::USAGE_EXIT_CODE;
        return std::nullopt;
    }
    const auto programFolder = AssetFolder::ProgramFolder(argv0);
    if (auto found = AssetFolder::Find(programFolder)) {
        return found;
    }
    std::cerr << "frontier: no finished assets found; looked in:\n";
    for (const auto& candidate : AssetFolder::Candidates(programFolder)) {
        std::cerr << "  " << candidate.string() << "\n";
    }
    std::cerr << "Give their folder with --assets DIR.\n";
    exitCode = 1;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    using Frontier::CommandLine;
    const CommandLine::Result command = CommandLine::Parse(argc, argv);
    if (command.What == CommandLine::Outcome::Help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (command.What == CommandLine::Outcome::Error) {
        std::cerr << "frontier: " << command.Message << "\n" << CommandLine::Usage();
        return CommandLine::USAGE_EXIT_CODE;
    }
    const Options& options = command.Chosen;
    int exitCode = 0;
    const auto assets = ChooseAssetFolder(options, argv[0], exitCode);
    if (!assets) {
        return exitCode;
    }
    Engine::Resources::SetRoot(*assets);
    Game::Scripts::SetPreferences(std::make_shared<Engine::PreferencesFile>(options.PreferencesFolder));
    Engine::UiSystem::InstallDrawPass();
    Game::Scripts::GameScene::Build();
    int result = 0;
    if (options.Headless && options.Screenshot.empty()) {
        result = RunHeadless(options.Frames < 0 ? CommandLine::HEADLESS_FRAMES : options.Frames);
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
