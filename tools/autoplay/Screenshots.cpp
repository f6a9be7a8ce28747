// Plays the first minutes of region 1 with the scripted player in a hidden window and writes its pictures:
// the start of the game, the map after the first tile the player paid for has opened, the campfire and
// turret built with granted stock, the night (the day is cut short) beside the turret as the enemy from the
// northern gate, opened with granted stock, comes and is shot at, the settings window, the training place's
// window, and the first tutorial's hint of a saved game that has not finished it; then, on the restaurant's
// own map, the restaurant at work (fish carried to the kitchen, the customers seated, the waiter serving).
// The README shows them (docs/screenshot-start.png, docs/screenshot-tile-opened.png,
// docs/screenshot-stations.png, docs/screenshot-upgrades.png, docs/screenshot-night.png,
// docs/screenshot-settings.png, docs/screenshot-tutorial.png, docs/screenshot-restaurant.png);
// scripts/screenshots remakes them.
#include <filesystem>
#include <glm/glm.hpp>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlRenderer.h"
#include "framework/ui/GameUI.h"
#include "game/core/combat/HealthComponent.h"
#include "game/presentation/windows/LevelUpWindow.h"
#include "game/presentation/windows/SettingsWindow.h"
#include "game/session/DayCycle.h"
#include "game/units/UnitModel.h"
#include "game/units/spawners/NightEnemyComponent.h"
#include "game/world/TurretComponent.h"
#include "tools/autoplay/GameSession.h"

namespace {

// Game seconds the player may take to open a tile.
constexpr float PLAY_LIMIT = 300.0f;
// Region 1's campfire stands on tile 3, its turret on tile 19; the night's enemies come through the gate
// on tile 12, beyond tile 4.
constexpr int CAMPFIRE_TILE = 3;
constexpr int TURRET_TILE = 19;
constexpr int GATE_TILES[] = {4, 12};
// Where the player waits for the night, from the turret: the gate's enemy walks into the turret's reach on
// its way to the player.
constexpr glm::vec3 TURRET_STAND(1.0f, 0.0f, -1.2f);
// Game seconds the gate's enemy may take to come into the turret's reach at night and be hit.
constexpr float NIGHT_LIMIT = 20.0f;
// Game seconds a level-up window may take to show its rewards.
constexpr float LEVEL_UP_LIMIT = 15.0f;

bool Save(Engine::GlRenderer& renderer, const std::filesystem::path& file) {
    const auto pixels = renderer.ReadPixels();
    if (!pixels || !pixels->SavePng(file.string())) {
        std::cerr << "frontier_screenshots: can't write " << file << "\n";
        return false;
    }
    Engine::Log::Info("Wrote {0}", file.string());
    return true;
}

// A level reached while a tile opens shows its window a moment later, as the experience lands; a press made
// while it shows lands on the window, not on the ground. The player waits for it and claims its rewards
// (the session claims them once they are all shown).
void ClaimLevelUps(GameSessionSupport::GameSession& session) {
    session.RunSeconds(2.0f);
    session.RunUntil(
        [] {
            for (const auto* window : GeneralTools::UI::GameUI::GetAll<Game::Scripts::LevelUpWindow>()) {
                if (window->IsOpened()) {
                    return false;
                }
            }
            return true;
        },
        LEVEL_UP_LIMIT);
}

bool OpenTile(GameSessionSupport::GameSession& session, int tile) {
    const bool opened = session.OpenTileOnPad(tile, PLAY_LIMIT);
    if (!opened) {
        std::cerr << "frontier_screenshots: tile " << tile << " did not open\n";
    }
    ClaimLevelUps(session);
    return opened;
}

// With granted stock: the campfire's and the turret's tiles are opened and both stations bought.
bool BuildStations(GameSessionSupport::GameSession& session) {
    using Game::Scripts::GameParamType;
    using Game::Scripts::PointType;
    session.TheGame()->AddResource(GameParamType::Wood, 300.0f);
    session.TheGame()->AddResource(GameParamType::Stone, 100.0f);
    session.TheGame()->AddResource(GameParamType::Iron, 40.0f);
    for (const int tile : {CAMPFIRE_TILE, TURRET_TILE}) {
        if (!OpenTile(session, tile)) {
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
    ClaimLevelUps(session);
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

// With granted stock: the road to the northern gate is opened, so that its spawner stands there at nightfall.
bool OpenGate(GameSessionSupport::GameSession& session) {
    using Game::Scripts::GameParamType;
    session.TheGame()->AddResource(GameParamType::Wood, 100.0f);
    session.TheGame()->AddResource(GameParamType::Stone, 40.0f);
    for (const int tile : GATE_TILES) {
        if (!OpenTile(session, tile)) {
            return false;
        }
    }
    return true;
}

// The enemy the gate's spawner has brought out; null while none stands.
std::shared_ptr<Game::Scripts::UnitModel> GateEnemy(GameSessionSupport::GameSession& session) {
    for (const auto& object : session.ObjectsOnTile(GATE_TILES[std::size(GATE_TILES) - 1])) {
        const auto* spawner = object ? object->GetComponent<Game::Scripts::NightEnemyComponent>() : nullptr;
        if (spawner != nullptr && spawner->Unit() && spawner->Unit()->Alive()) {
            return spawner->Unit();
        }
    }
    return nullptr;
}

// The day runs out while the player stands beside the turret: the gate's enemy comes for the player, and the
// turret turns to it and fires.
bool FallNight(GameSessionSupport::GameSession& session) {
    Game::Scripts::BasePointModel& turret = session.Station(Game::Scripts::PointType::Turret);
    const glm::vec3 beside = turret.View()->GetTransform()->Position() + TURRET_STAND;
    if (!session.WalkTo(beside, 0.3f, PLAY_LIMIT)) {
        std::cerr << "frontier_screenshots: the player did not reach the turret\n";
        return false;
    }
    if (const auto& cycle = session.TheGame()->DayCycle) {
        cycle->Update(cycle->Duration() + 0.01f);
    }
    // The picture is taken at the first hit: the enemy stands in the open, the turret turned to it.
    const auto* fight = turret.GetComponent<Game::Scripts::TurretComponent>();
    std::shared_ptr<Game::Scripts::UnitModel> enemy;
    int full = 0;
    session.RunUntil(
        [&] {
            if (!enemy && (enemy = GateEnemy(session))) {
                full = enemy->Health()->CurrentHealth();
            }
            return enemy && fight != nullptr && fight->CurrentTarget() &&
                   enemy->Health()->CurrentHealth() < full;
        },
        NIGHT_LIMIT);
    if (!enemy || fight == nullptr || !fight->CurrentTarget() || enemy->Health()->CurrentHealth() >= full) {
        std::cerr << "frontier_screenshots: the turret did not hit the night's enemy\n";
        return false;
    }
    return true;
}

// Region 1 from the start: every picture but the restaurant's. The session ends before the restaurant's
// starts, so that the restaurant's scene is the only one.
bool RegionOne(Engine::GlRenderer& renderer, const std::filesystem::path& folder) {
    GameSessionSupport::GameSession session;
    session.OnFrame = [&renderer] { Engine::RenderSystem::Render(renderer); };
    session.StartGame();
    session.RunSeconds(1.0f);
    if (!Save(renderer, folder / "screenshot-start.png")) {
        return false;
    }
    const int openAtStart = session.OpenTiles();
    const float start = session.Seconds();
    while (session.OpenTiles() == openAtStart && session.Seconds() - start < PLAY_LIMIT) {
        session.PlayFor(1.0f);
    }
    if (session.OpenTiles() == openAtStart) {
        std::cerr << "frontier_screenshots: no tile opened in " << PLAY_LIMIT << " s of play\n";
        return false;
    }
    // The opened tile's trees come out a moment after it opens.
    session.RunSeconds(1.5f);
    if (!Save(renderer, folder / "screenshot-tile-opened.png")) {
        return false;
    }
    if (!BuildStations(session) || !Save(renderer, folder / "screenshot-stations.png")) {
        return false;
    }
    if (!OpenGate(session) || !FallNight(session) || !Save(renderer, folder / "screenshot-night.png")) {
        return false;
    }
    auto* settings = GeneralTools::UI::GameUI::Get<Game::Scripts::SettingsWindow>();
    if (settings == nullptr) {
        std::cerr << "frontier_screenshots: the scene has no settings window\n";
        return false;
    }
    settings->Open();
    session.RunSeconds(1.0f);
    if (!Save(renderer, folder / "screenshot-settings.png")) {
        return false;
    }
    settings->Close();
    // Daybreak again for the pictures that follow.
    if (const auto& cycle = session.TheGame()->DayCycle) {
        cycle->Update(cycle->Duration() + 0.01f);
    }
    session.RunSeconds(3.0f);
    // The tutorial's picture is still made when the training place's fails; the run reports the failure.
    const bool upgrades = OpenTrainingPlace(session) && Save(renderer, folder / "screenshot-upgrades.png");
    // A saved game whose first tutorial is not finished shows its hint over the dropped start money.
    session.TheGame()->Flags.Clear(Game::Scripts::GameFlag::TutorialStep1);
    session.SaveAndRestart();
    session.RunSeconds(1.0f);
    if (!Save(renderer, folder / "screenshot-tutorial.png")) {
        return false;
    }
    return upgrades;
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
    const bool regionOne = RegionOne(*renderer, folder);
    const bool restaurant = Restaurant(*renderer, folder);
    return regionOne && restaurant ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: frontier_screenshots OUTPUT_FOLDER\n";
        return 2;
    }
    return Run(argv[1]);
}
