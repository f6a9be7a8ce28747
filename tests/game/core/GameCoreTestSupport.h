#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/EngineLoop.h"
#include "engine/platform/PreferencesMemory.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/localization/Localization.h"
#include "framework/model/Models.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/save/DateTime.h"
#include "game/core/save/GameSettings.h"
#include "game/core/save/PreferencesAccess.h"
#include "game/session/MainGame.h"
#include "game/session/save/GameSave.h"

namespace GameCoreTestSupport {

// The moment every test's clock shows.
inline const Game::Scripts::DateTime NOW{2024, 3, 15, 14, 5, 9};

// A clean game core for each test: an in-memory preferences store, a fixed clock, the small balance of
// tests/data/gamecore/balance (start money 50, second currency 5, experience 10 + 5 per level, resources
// Wood and Stone), and no registered model.
class GameCoreTest : public testing::Test {
protected:
    void SetUp() override {
        _previousRoot = Engine::Resources::Root();
        UseBalance("balance");
        Store = std::make_shared<Engine::PreferencesMemory>();
        Game::Scripts::SetPreferences(Store);
        Game::Scripts::DateTime::SetClock([this] { return Now; });
        Engine::EngineLoop::Reset();
        ResetStatics();
    }

    void TearDown() override {
        ResetStatics();
        Engine::EngineLoop::Reset();
        Game::Scripts::SetPreferences(nullptr);
        Game::Scripts::DateTime::ResetClock();
        Engine::Resources::SetRoot(_previousRoot);
    }

    // Reads the balance from another folder of tests/data/gamecore.
    void UseBalance(const std::string& folder) {
        Engine::Resources::SetRoot(std::filesystem::path(FRONTIER_SOURCE_DIR) / "tests/data/gamecore" /
                                   folder);
        Game::Scripts::GameBalance::Reset();
    }

    static void ResetStatics() {
        Game::Scripts::GameSave::Reset();
        Game::Scripts::GameSettings::Reset();
        Game::Scripts::MainGame::ResetStatics();
    }

    // Makes the scene root and runs frames of 1/60 s; the first frame starts the root and updates it once.
    Game::Scripts::MainGame* StartScene() { return Game::Scripts::MainGame::CreateSceneRoot(); }
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::EngineLoop::Frame(1.0f / 60.0f);
        }
    }

    // Ends the running game (scene, models, statics) and keeps the preferences store, as a restart of the
    // program would.
    static void EndGame() {
        Engine::EngineLoop::Reset();
        ResetStatics();
    }
    // A whole start-up: the frame after it runs the first full frame loop.
    static constexpr int START_UP_FRAMES = 22;

    std::shared_ptr<Engine::PreferencesMemory> Store;
    Game::Scripts::DateTime Now = NOW;

private:
    std::filesystem::path _previousRoot;
};

}  // namespace GameCoreTestSupport
