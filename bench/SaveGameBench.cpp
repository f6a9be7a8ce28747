/*
 * Times saving a region of the game to an in-memory preference store and loading it back. Param,
 * Station and Unit build JSON records, and MakeRegion reads them into freshly registered models.
 * Those models, the save state and the store are shared by the whole process, so both benchmarks
 * start with MakeRegion and end by resetting the models. The loading benchmark makes one save and
 * puts its text back before each timed load.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/platform/PreferencesMemory.h"
#include "framework/model/Models.h"
#include "game/core/save/PreferencesAccess.h"
#include "game/session/GameModel.h"
#include "game/session/LoaderModel.h"
#include "game/session/save/GameSave.h"
#include "game/units/UnitContainer.h"
#include "game/world/BasePointContainer.h"

namespace {

using namespace Game::Scripts;
using GeneralTools::Model::Models;

constexpr int TILES = 100;
constexpr int STATIONS = 20;
// Counts the player too: MakeRegion makes 1 player and 49 enemies.
constexpr int UNITS = 50;

Engine::Json Param(int type, float value) {
    return Engine::Json{
        {"_sourceValue", value}, {"_value", value}, {"_boostK", 1.0}, {"_type", type}, {"_level", 2}};
}

// A station record as the point container saves it: parameters, configuration, purchase meter and health.
Engine::Json Station(int id) {
    Engine::Json params = Engine::Json::array();
    for (int type : {30, 35, 31, 33, 34}) {
        // The value tells stations apart: 40 for station 0, 59 for station 19.
        params.push_back(Param(type, 40.0f + static_cast<float>(id)));
    }
    const Engine::Json number{{"_sourceValue", 30.0}, {"_value", 30.0}, {"_boostK", 1.0}};
    // Built state and level vary with the id so that the records are not all alike: station 2 is
    // built at level 3, station 3 is not built and has level 1. Levels stay within 1 to 3, the
    // MaxLevel given below.
    return Engine::Json{
        {"_id", id},
        {"_type", 15},
        {"_params", params},
        {"_initialized", true},
        {"_builded", id % 2 == 0},
        {"_level", 1 + id % 3},
        {"_config",
         {{"Type", 15},
          {"Price",
           Engine::Json::array({{{"Resource", 101}, {"Amount", 30}}, {{"Resource", 1}, {"Amount", 15}}})},
          {"BasePriceUpgrade", 10},
          {"MaxLevel", 3},
          {"RepairConfig", Engine::Json::array()},
          {"ParamConfigs",
           Engine::Json::array({{{"ParamType", 35}, {"BaseValue", 50.0}, {"Upgradable", true}}})}}},
        {"_purchaseProgress",
         {{"_target", number},
          {"_current", number},
          {"_deltaK", number},
          {"_looped", false},
          {"_state", 2},
          {"_type", 6}}},
        {"_healthParam", Param(30, 40.0f)},
        {"_maxHealthParam", Param(35, 50.0f)}};
}

// A character with a typical set of parameters.
Engine::Json Unit(int type) {
    Engine::Json params = Engine::Json::array();
    for (int param : {9, 30, 31, 32, 33, 34, 35, 36, 37, 38}) {
        params.push_back(Param(param, 3.5f));
    }
    return Engine::Json{{"_params", params}, {"_type", type}};
}

// Registers a game model and a point container holding a region of TILES tiles, STATIONS stations and
// UNITS characters (the player and enemies), with an in-memory store.
void MakeRegion() {
    // Clears what an earlier run left, then puts in a new store, so a region starts without a
    // save.
    Models::Reset();
    GameSave::Reset();
    SetPreferences(std::make_shared<Engine::PreferencesMemory>());
    const auto game = Models::Add<GameModel>();
    const auto points = Models::Add<BasePointContainer>();
    for (int id = 0; id < TILES; ++id) {
        game->CurrentData->TilesSaveData()->Add(std::make_shared<TileData>(TileData{
            id % 3 == 0, id == TILES - 1, {{GameParamType::Wood, 12, 12}, {GameParamType::Soft, 5, 5}}, id}));
    }
    Engine::Json stations = Engine::Json::array();
    for (int id = 0; id < STATIONS; ++id) {
        stations.push_back(Station(id));
    }
    Engine::FromJson(Engine::Json{{"All", stations}}, *points);
    Engine::Json player = Engine::Json::array({Unit(0)});
    Engine::Json enemies = Engine::Json::array();
    for (int i = 1; i < UNITS; ++i) {
        enemies.push_back(Unit(1));
    }
    // The records are read into a local container first and handed to the game model's container
    // with CopyFrom; the enemies below go the same way.
    UnitContainer loadedPlayer;
    Engine::FromJson(Engine::Json{{"All", player}}, loadedPlayer);
    game->PlayerContainer()->CopyFrom(loadedPlayer);
    UnitContainer loadedEnemies;
    Engine::FromJson(Engine::Json{{"All", enemies}}, loadedEnemies);
    game->CustomerContainer()->CopyFrom(loadedEnemies);
}

void BM_SaveSnapshot(benchmark::State& state) {
    MakeRegion();
    for (auto _ : state) {
        GameSave::Save();
    }
    state.counters["bytes"] = static_cast<double>(Preferences().Get(GameSave::KEY).size());
    Models::Reset();
}
BENCHMARK(BM_SaveSnapshot)->Unit(benchmark::kMicrosecond);

void BM_LoadAndMergeSnapshot(benchmark::State& state) {
    MakeRegion();
    GameSave::Save();
    // Kept as a string of its own because MakeRegion replaces the store it came from.
    const std::string text = Preferences().Get(GameSave::KEY);
    for (auto _ : state) {
        state.PauseTiming();
        // Loading changes the region, so it is rebuilt for each iteration with the clock stopped.
        // The text has to be set after MakeRegion, which would otherwise swap it away with the old
        // store.
        MakeRegion();
        Preferences().Set(GameSave::KEY, text);
        state.ResumeTiming();
        LoaderModel::LoadSave();
    }
    Models::Reset();
}
BENCHMARK(BM_LoadAndMergeSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
