#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "framework/model/Models.h"
#include "framework/tools/Random.h"
#include "framework/ui/GameUI.h"
#include "game/core/enums/DayTime.h"
#include "game/presentation/views/points/ArmyPointView.h"
#include "game/presentation/windows/ButtonsWindow.h"
#include "game/session/DayCycle.h"
#include "game/units/MobContainer.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitGroups.h"
#include "tools/autoplay/GameSession.h"

namespace {

// Ten minutes of region 1 played headless by the scripted player (cutting, mining, paying tiles in). The
// figure that matters is how many times faster than real time the game runs: "speedup" = game seconds /
// wall seconds. The first benchmark runs the game alone, armed for the night (below); the second also draws
// every frame through the null renderer (culling, matrices, UI layout and text), as `frontier --headless`
// does.
constexpr float GAME_SECONDS = 600.0f;
// Every run plays the same game (the same random draws), so runs of two builds compare, also by their
// instruction counts.
constexpr uint64_t SEED = 20261228;

void PlayTenMinutes(benchmark::State& state, bool draw) {
    Engine::Log::SetPrintLevel(Engine::LogLevel::Error);
    for (auto _ : state) {
        GeneralTools::Tools::Random::SetSeed(SEED);
        GameSessionSupport::GameSession session;
        Engine::NullRenderer renderer;
        session.StartGame();
        if (draw) {
            session.OnFrame = [&renderer] { Engine::RenderSystem::Render(renderer); };
        }
        const auto start = std::chrono::steady_clock::now();
        const float startSeconds = session.Seconds();
        session.PlayFor(GAME_SECONDS);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double played = session.Seconds() - startSeconds;
        state.counters["game_s"] = played;
        state.counters["speedup"] = played / wall;
        state.counters["tiles_open"] = static_cast<double>(session.OpenTiles());
    }
}

using Game::Scripts::GameParamType;
using Game::Scripts::PointType;
using GameSessionSupport::GameSession;

constexpr float SETUP_LIMIT = 60.0f;
constexpr int SOLDIERS = 5;
constexpr float LEVEL_UP_CLAIM = 5.0f;
// Region 1's tiles from the start to the barracks (8), the soldier shop (14) and the turret (19).
constexpr int WAY_TO_THE_ARMY[] = {4, 8, 14, 3, 19};

// Seconds of game time the night lasted while the given run played, and the enemies that came.
struct NightWatch {
    float NightSeconds = 0.0f;
    int EnemiesSpawned = 0;
};

void Press(Plugins::GeneralTools::Scripts::UI::BaseButton* button) {
    if (button != nullptr && button->ToolkitButton() != nullptr) {
        button->ToolkitButton()->Press();
    }
}

// With granted stock: the way to the turret, the barracks and the shop opened, the shop and the turret
// built, the barracks filled and the player's ring taken along. The scripted player spends what is left
// of the grant on the region's other tiles, so the ten minutes open the whole region: every spawner, the
// camp and its gates.
void ArmTheRegion(GameSession& session) {
    auto game = GameSession::TheGame();
    game->AddResource(GameParamType::Wood, 1000.0f);
    game->AddResource(GameParamType::Stone, 400.0f);
    game->AddResource(GameParamType::Iron, 100.0f);
    game->AddResource(GameParamType::Skins, 100.0f);
    game->AddResource(GameParamType::Soft, 1000.0f);
    auto& turret = GameSession::Station(PointType::Turret);
    auto& barracks = GameSession::Station(PointType::Army);
    auto& shop = GameSession::Station(PointType::BuyMobComponent);
    // The way there opened at once, as paid tiles open, so that the stations stand before the first night.
    for (const int tile : WAY_TO_THE_ARMY) {
        GameSession::OpenTileAtOnce(tile);
    }
    // Their experience raises the level: the scripted player claims the window's rewards before walking.
    session.RunSeconds(LEVEL_UP_CLAIM);
    session.BuyStation(shop, SETUP_LIMIT);
    session.BuyStation(turret, SETUP_LIMIT);
    auto* window = GeneralTools::UI::GameUI::Get<Game::Scripts::ButtonsWindow>();
    session.WalkTo(GameSession::PurchasePadPosition(shop), 0.3f, SETUP_LIMIT);
    session.RunSeconds(0.2f);
    for (int i = 0; i < SOLDIERS && window != nullptr; ++i) {
        window->RedrawPrice();
        Press(window->BuyMobButton());
    }
    session.RunSeconds(10.0f);
    const auto* view = dynamic_cast<const Game::Scripts::ArmyPointView*>(barracks.View());
    if (view != nullptr && view->BattleInteractive() != nullptr) {
        session.WalkTo(view->BattleInteractive()->GetTransform()->Position(), 0.3f, SETUP_LIMIT);
        session.RunSeconds(0.2f);
        if (window != nullptr) {
            Press(window->TakeArmyButton());
        }
    }
}

// The undrawn run with a turret and soldiers standing before the ten minutes start, so that its nights
// bring the spawners' enemies against them: "night_s" is the game time it was night, "enemies" the
// enemies that came, "soldiers" the soldiers standing when the ten minutes start and "soldiers_left"
// those alive at the end.
void PlayArmedTenMinutes(benchmark::State& state) {
    Engine::Log::SetPrintLevel(Engine::LogLevel::Error);
    for (auto _ : state) {
        GeneralTools::Tools::Random::SetSeed(SEED);
        GameSession session;
        session.StartGame();
        ArmTheRegion(session);
        const auto mobs = GeneralTools::Model::Models::Get<Game::Scripts::MobContainer>();
        state.counters["soldiers"] = mobs ? static_cast<double>(mobs->Mobs().size()) : 0.0;
        state.counters["turret_built"] = GameSession::Station(PointType::Turret).Builded() ? 1.0 : 0.0;
        NightWatch watch;
        const auto enemies = Game::Scripts::UnitGroups::Enemies();
        const auto spawned =
            enemies
                ? enemies->OnSpawnEnemy.Add([&watch](Game::Scripts::UnitModel*) { ++watch.EnemiesSpawned; })
                : 0;
        session.OnFrame = [&watch] {
            const auto game = GameSession::TheGame();
            if (game && game->DayCycle && game->DayCycle->CurrentState() == Game::Scripts::DayTime::Night) {
                watch.NightSeconds += GameSession::FRAME;
            }
        };
        const auto start = std::chrono::steady_clock::now();
        const float startSeconds = session.Seconds();
        session.PlayFor(GAME_SECONDS);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double played = session.Seconds() - startSeconds;
        if (enemies) {
            enemies->OnSpawnEnemy.Remove(spawned);
        }
        session.OnFrame = nullptr;
        state.counters["game_s"] = played;
        state.counters["speedup"] = played / wall;
        state.counters["tiles_open"] = static_cast<double>(session.OpenTiles());
        state.counters["night_s"] = watch.NightSeconds;
        state.counters["enemies"] = watch.EnemiesSpawned;
        state.counters["soldiers_left"] = mobs ? static_cast<double>(mobs->Mobs().size()) : 0.0;
    }
}

void BM_RegionOneTenMinutes(benchmark::State& state) {
    PlayArmedTenMinutes(state);
}
BENCHMARK(BM_RegionOneTenMinutes)->Unit(benchmark::kSecond)->Iterations(1);

void BM_RegionOneTenMinutesDrawn(benchmark::State& state) {
    PlayTenMinutes(state, true);
}
BENCHMARK(BM_RegionOneTenMinutesDrawn)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
