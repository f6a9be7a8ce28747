// Plays the first minutes of region 1 with the scripted player in a hidden window and writes its pictures:
// the start of the game, the map after the first tile the player paid for has opened, the campfire and
// turret built with granted stock, the same ground at night, the settings window, the training place's
// window, and the first tutorial's hint of a saved game that has not finished it; then, on the restaurant's
// own map, the restaurant at work (fish carried to the kitchen, the customers seated, the waiter serving).
// The README shows them (docs/screenshot-start.png, docs/screenshot-tile-opened.png,
// docs/screenshot-stations.png, docs/screenshot-upgrades.png, docs/screenshot-night.png,
// docs/screenshot-settings.png, docs/screenshot-tutorial.png, docs/screenshot-restaurant.png);
// scripts/screenshots remakes them.
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlRenderer.h"
#include "framework/ui/GameUI.h"
#include "game/presentation/windows/SettingsWindow.h"
#include "game/session/DayCycle.h"
#include "tools/autoplay/GameSession.h"

namespace {

// Game seconds the player may take to open a tile.
constexpr float PLAY_LIMIT = 300.0f;
// Region 1's campfire stands on tile 3, its turret on tile 19.
constexpr int CAMPFIRE_TILE = 3;
constexpr int TURRET_TILE = 19;

bool Save(Engine::GlRenderer& renderer, const std::filesystem::path& file) {
    const auto pixels = renderer.ReadPixels();
    if (!pixels || !pixels->SavePng(file.string())) {
        std::cerr << "frontier_screenshots: can't write " << file << "\n";
        return false;
    }
    Engine::Log::Info("Wrote {0}", file.string());
    return true;
}

// With granted stock: the campfire's and the turret's tiles are opened and both stations bought.
bool BuildStations(GameSessionSupport::GameSession& session) {
    using Game::Scripts::GameParamType;
    using Game::Scripts::PointType;
    session.TheGame()->AddResource(GameParamType::Wood, 300.0f);
    session.TheGame()->AddResource(GameParamType::Stone, 100.0f);
    session.TheGame()->AddResource(GameParamType::Iron, 40.0f);
    for (const int tile : {CAMPFIRE_TILE, TURRET_TILE}) {
        if (!session.OpenTileOnPad(tile, PLAY_LIMIT)) {
            std::cerr << "frontier_screenshots: tile " << tile << " did not open\n";
            return false;
        }
    }
    for (const PointType type : {PointType::Campfire, PointType::Turret}) {
        if (!session.BuyStation(session.Station(type), PLAY_LIMIT)) {
            std::cerr << "frontier_screenshots: a station was not built\n";
            return false;
        }
    }
    session.RunSeconds(1.5f);
    return true;
}

// With granted stock and coins: the training place is built and the player steps onto its pad.
bool OpenTrainingPlace(GameSessionSupport::GameSession& session) {
    using Game::Scripts::GameParamType;
    auto& training = session.Station(Game::Scripts::PointType::UpgradePlayer);
    session.TheGame()->AddResource(GameParamType::Wood, 100.0f);
    session.TheGame()->AddMoney(40.0f);
    if (!session.OpenTilesTo(session.TileOf(training), PLAY_LIMIT)) {
        std::cerr << "frontier_screenshots: the training place's tile did not open\n";
        return false;
    }
    // The tiles on the way may have taken the wood the station wants.
    session.TheGame()->AddResource(GameParamType::Wood, 100.0f);
    if (!session.BuyStation(training, PLAY_LIMIT) ||
        !session.WalkTo(session.StationPadPosition(training), 0.3f, PLAY_LIMIT)) {
        std::cerr << "frontier_screenshots: the training place's window did not open\n";
        return false;
    }
    session.RunSeconds(1.0f);
    return true;
}

// The restaurant map with granted stock: every station bought, fish carried to the kitchen, the customers
// seated and the waiter at work.
bool Restaurant(Engine::GlRenderer& renderer, const std::filesystem::path& folder) {
    using Game::Scripts::GameParamType;
    using Game::Scripts::PointType;
    GameSessionSupport::GameSession session;
    session.OnFrame = [&renderer] { Engine::RenderSystem::Render(renderer); };
    session.StartGameOn("restaurant");
    session.TheGame()->AddResource(GameParamType::Wood, 200.0f);
    for (const PointType type : {PointType::Fisherman, PointType::Cook, PointType::Table, PointType::Waiter,
                                 PointType::TrashBin, PointType::Delivery}) {
        if (!session.BuyStation(session.Station(type), PLAY_LIMIT)) {
            std::cerr << "frontier_screenshots: a restaurant station was not built\n";
            return false;
        }
    }
    const auto at = [&session](PointType type) {
        return session.Station(type).View()->GetTransform()->Position();
    };
    session.RunSeconds(4.0f);
    session.WalkTo(at(PointType::Fisherman), 0.3f, 20.0f);
    session.RunSeconds(1.0f);
    session.WalkTo(at(PointType::Cook), 0.3f, 20.0f);
    session.RunSeconds(4.0f);
    return Save(renderer, folder / "screenshot-restaurant.png");
}

// The day runs out; the light has turned to night.
void FallNight(GameSessionSupport::GameSession& session) {
    if (const auto& cycle = session.TheGame()->DayCycle) {
        cycle->Update(cycle->Duration() + 0.01f);
    }
    session.RunSeconds(3.0f);
}

int Run(const std::filesystem::path& folder) {
    Engine::WindowOptions options;
    options.Hidden = true;
    options.VSync = false;
    auto window = Engine::Window::Create(options);
    auto renderer = window ? Engine::GlRenderer::Create() : nullptr;
    if (!renderer) {
        return 1;
    }
    GameSessionSupport::GameSession session;
    session.OnFrame = [&renderer] { Engine::RenderSystem::Render(*renderer); };
    session.StartGame();
    session.RunSeconds(1.0f);
    if (!Save(*renderer, folder / "screenshot-start.png")) {
        return 1;
    }
    const int openAtStart = session.OpenTiles();
    const float start = session.Seconds();
    while (session.OpenTiles() == openAtStart && session.Seconds() - start < PLAY_LIMIT) {
        session.PlayFor(1.0f);
    }
    if (session.OpenTiles() == openAtStart) {
        std::cerr << "frontier_screenshots: no tile opened in " << PLAY_LIMIT << " s of play\n";
        return 1;
    }
    // The opened tile's trees come out a moment after it opens.
    session.RunSeconds(1.5f);
    if (!Save(*renderer, folder / "screenshot-tile-opened.png")) {
        return 1;
    }
    if (!BuildStations(session) || !Save(*renderer, folder / "screenshot-stations.png")) {
        return 1;
    }
    FallNight(session);
    if (!Save(*renderer, folder / "screenshot-night.png")) {
        return 1;
    }
    auto* settings = GeneralTools::UI::GameUI::Get<Game::Scripts::SettingsWindow>();
    if (settings == nullptr) {
        std::cerr << "frontier_screenshots: the scene has no settings window\n";
        return 1;
    }
    settings->Open();
    session.RunSeconds(1.0f);
    if (!Save(*renderer, folder / "screenshot-settings.png")) {
        return 1;
    }
    settings->Close();
    // Daybreak again for the pictures that follow.
    if (const auto& cycle = session.TheGame()->DayCycle) {
        cycle->Update(cycle->Duration() + 0.01f);
    }
    session.RunSeconds(3.0f);
    // The tutorial's picture is still made when the training place's fails; the run reports the failure.
    const bool upgrades = OpenTrainingPlace(session) && Save(*renderer, folder / "screenshot-upgrades.png");
    // A saved game whose first tutorial is not finished shows its hint over the dropped start money.
    session.TheGame()->Flags.Clear(Game::Scripts::GameFlag::TutorialStep1);
    session.SaveAndRestart();
    session.RunSeconds(1.0f);
    if (!Save(*renderer, folder / "screenshot-tutorial.png")) {
        return 1;
    }
    return Restaurant(*renderer, folder) && upgrades ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: frontier_screenshots OUTPUT_FOLDER\n";
        return 2;
    }
    return Run(argv[1]);
}
