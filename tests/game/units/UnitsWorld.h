#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Json.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/combat/TargetContainer.h"

namespace Game::Scripts::Testing {

// The balance the unit tests play with: small round numbers, the player regenerating 3 every 2 s.
inline const char* const TEST_BALANCE = R"({
  "YMapRotate": 0,
  "UnitConfigs": [
    {"UnitType": 0, "ParamConfigs": [
      {"ParamType": 30, "BaseValue": 100, "Upgradable": true},
      {"ParamType": 20, "BaseValue": 5, "Upgradable": true},
      {"ParamType": 49, "BaseValue": 6, "Upgradable": false},
      {"ParamType": 34, "BaseValue": 5, "Upgradable": false},
      {"ParamType": 38, "BaseValue": 3, "Upgradable": false},
      {"ParamType": 37, "BaseValue": 2, "Upgradable": false},
      {"ParamType": 40, "BaseValue": 1, "Upgradable": true}]},
    {"UnitType": 3, "ParamConfigs": [
      {"ParamType": 30, "BaseValue": 10, "Upgradable": false},
      {"ParamType": 20, "BaseValue": 3, "Upgradable": false},
      {"ParamType": 49, "BaseValue": 7, "Upgradable": false},
      {"ParamType": 34, "BaseValue": 4, "Upgradable": false}]},
    {"UnitType": 4, "ParamConfigs": [{"ParamType": 30, "BaseValue": 5, "Upgradable": false}]},
    {"UnitType": 5, "ParamConfigs": [
      {"ParamType": 30, "BaseValue": 20, "Upgradable": false},
      {"ParamType": 34, "BaseValue": 5, "Upgradable": false}]},
    {"UnitType": 6, "ParamConfigs": [{"ParamType": 30, "BaseValue": 15, "Upgradable": false}]},
    {"UnitType": 1, "ParamConfigs": []}
  ],
  "PlayerProgressions": [
    {"Param": 30, "BaseValue": 100, "AddedValue": 20, "MaxLevel": 10},
    {"Param": 20, "BaseValue": 5, "AddedValue": 0.5, "MaxLevel": 10},
    {"Param": 48, "BaseValue": 10, "AddedValue": 5, "MaxLevel": 20}
  ]
})";

// A clean world for unit tests: the game's finished templates with a balance of the test's own, and every
// registry the units touch emptied before and after.
class UnitsWorld {
public:
    explicit UnitsWorld(const std::string& balance = TEST_BALANCE) {
        ResetAll();
        _root = MakeFreshFolder();
        for (const auto& entry : std::filesystem::directory_iterator(FRONTIER_ASSET_DIR)) {
            if (entry.path().filename() != "GameBalance.json") {
                std::filesystem::create_symlink(entry.path(), _root / entry.path().filename());
            }
        }
        std::ofstream(_root / "GameBalance.json") << balance;
        Engine::Resources::SetRoot(_root);
        GeneralTools::Pooling::TemplateRegistry::Init();
    }

    ~UnitsWorld() {
        ResetAll();
        Engine::Resources::SetRoot(FRONTIER_ASSET_DIR);
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }

    UnitsWorld(const UnitsWorld&) = delete;
    UnitsWorld& operator=(const UnitsWorld&) = delete;

    // Frames of the engine loop, each of the given seconds.
    static void Run(int frames, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) {
            Engine::EngineLoop::Frame(seconds);
        }
    }

private:
    static void ResetAll() { Engine::EngineLoop::Reset(); }

    // A folder no other run uses. A name made of the process id is not enough: a run that ends without its
    // destructors (a crash, an abort, a timeout) leaves its folder behind, and a later process with the
    // same id would find the asset links already there.
    static std::filesystem::path MakeFreshFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "frontier-units-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(),
                                    "cannot make a folder for the unit tests");
        }
        return pattern;
    }

    std::filesystem::path _root;
};

}  // namespace Game::Scripts::Testing
