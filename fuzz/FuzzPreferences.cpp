// Fuzzes the preferences file into the live models: the bytes are the preferences file, which the file
// store reads; the game then starts on those preferences (settings and saved game), saves, and must read
// back what it saved to the same state: a second start on the saved text saves the same text again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferencesFile.h"
#include "engine/platform/PreferencesMemory.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/localization/Localization.h"
#include "framework/model/Models.h"
#include "game/core/MainGame.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/save/DateTime.h"
#include "game/core/save/GameSave.h"
#include "game/core/save/GameSettings.h"
#include "game/core/save/PreferencesAccess.h"

namespace {

using namespace Game::Scripts;

// The loader's first save comes in this frame; the state is then the merged saved game, before play.
constexpr int FRAMES_UNTIL_FIRST_SAVE = 11;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("frontier-fuzz-prefs-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

void ResetGame() {
    Engine::EngineLoop::Reset();
    GeneralTools::Model::Models::Reset();
    GameSave::Reset();
    GameSettings::Reset();
    MainGame::ResetStatics();
    GeneralTools::AppEventsProvider::Reset();
    GeneralTools::Localization::Localization::Reset();
}

// Starts the game on the store, runs it to its first save and returns the saved text.
std::string StartAndSave(const std::shared_ptr<Engine::PreferencesMemory>& store) {
    ResetGame();
    SetPreferences(store);
    MainGame::CreateSceneRoot();
    for (int i = 0; i < FRAMES_UNTIL_FIRST_SAVE; ++i) {
        Engine::EngineLoop::Frame(1.0f / 60.0f);
    }
    std::string saved = store->Get(GameSave::KEY);
    ResetGame();
    SetPreferences(nullptr);
    return saved;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Engine::Log::SetPrintEnabled(false);
    Engine::Resources::SetRoot(std::filesystem::path(FRONTIER_SOURCE_DIR) / "tests/data/gamecore/balance");
    DateTime::SetClock([] { return DateTime{2024, 3, 15, 14, 5, 9}; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = Folder() / Engine::PreferencesFile::FILE_NAME;
    // The file and whatever a bad one was moved aside to.
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        std::filesystem::remove_all(entry.path());
    }
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The file store reads the bytes; the game runs on a copy in memory (no disk writes per input).
    const Engine::PreferencesFile read(Folder());
    auto store = std::make_shared<Engine::PreferencesMemory>();
    for (const char* key : {GameSave::KEY, GameSettings::KEY}) {
        if (read.Has(key)) {
            store->Set(key, read.Get(key));
        }
    }
    const std::string first = StartAndSave(store);

    auto again = std::make_shared<Engine::PreferencesMemory>();
    again->Set(GameSave::KEY, first);
    const std::string second = StartAndSave(again);
    if (second != first || again->Has("snapshot_unreadable")) {
        std::fprintf(stderr, "round trip changed the saved game:\n%s\n%s\n", first.c_str(), second.c_str());
        std::abort();
    }
    return 0;
}
