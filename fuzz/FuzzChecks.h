#pragma once

// What each fuzz target checks of one input, shared with the normal test suite, which runs every input
// that ever made a target fail (tests/fuzz_regressions/<target>/) through the same check. A check returns
// an empty text when the input was handled as it must be, else what went wrong; a crash or a sanitizer
// report is a failure too.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferencesFile.h"
#include "engine/platform/PreferencesMemory.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/localization/Localization.h"
#include "framework/model/Models.h"
#include "framework/sheets/CSVReader.h"
#include "framework/sheets/SheetParser.h"
#include "framework/sheets/ValuesImporter.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/localization/LocalizationsContainer.h"
#include "game/core/save/DateTime.h"
#include "game/core/save/GameSettings.h"
#include "game/core/save/PreferencesAccess.h"
#include "game/session/MainGame.h"
#include "game/session/save/GameSave.h"
#include "tools/lib/MapCompiler.h"

namespace FuzzChecks {

// The source tree: the fuzz targets and the tests are both built with it defined.
inline std::filesystem::path SourceDir() {
    return FRONTIER_SOURCE_DIR;
}

// ---- The preferences file into the live models, with a round trip ----

namespace Detail {

// The loader's first save comes in this frame; the state is then the merged saved game, before any play.
constexpr int FRAMES_UNTIL_FIRST_SAVE = 20;
// The game then starts on what it loaded (map, player, tiles) and plays a few frames.
constexpr int FRAMES_OF_PLAY = 10;

inline void ResetGame() {
    Engine::EngineLoop::Reset();
    GeneralTools::Model::Models::Reset();
    Game::Scripts::GameSave::Reset();
    Game::Scripts::GameSettings::Reset();
    Game::Scripts::MainGame::ResetStatics();
    GeneralTools::AppEventsProvider::Reset();
    GeneralTools::Localization::Localization::Reset();
}

// Starts the game on the store (the small balance of the tests, a fixed clock), runs it past its first save
// into play and returns the text of that first save.
inline std::string StartAndSave(const std::shared_ptr<Engine::PreferencesMemory>& store) {
    // Kept from one input to the next: reading the balance again each time would halve the fuzzing speed.
    const auto balanceRoot = SourceDir() / "tests/data/gamecore/balance";
    if (Engine::Resources::Root() != balanceRoot) {
        Engine::Resources::SetRoot(balanceRoot);
        Game::Scripts::GameBalance::Reset();
    }
    Game::Scripts::DateTime::SetClock([] { return Game::Scripts::DateTime{2024, 3, 15, 14, 5, 9}; });
    ResetGame();
    Game::Scripts::SetPreferences(store);
    Game::Scripts::MainGame::CreateSceneRoot();
    for (int i = 0; i < FRAMES_UNTIL_FIRST_SAVE; ++i) {
        Engine::EngineLoop::Frame(1.0f / 60.0f);
    }
    std::string saved = store->Get(Game::Scripts::GameSave::KEY);
    for (int i = 0; i < FRAMES_OF_PLAY; ++i) {
        Engine::EngineLoop::Frame(1.0f / 60.0f);
    }
    // Settings are read on first use; one use as the game makes it must not fail.
    (void)Game::Scripts::GameSettings::Instance().IsMuteSound();
    ResetGame();
    Game::Scripts::SetPreferences(nullptr);
    Game::Scripts::DateTime::ResetClock();
    return saved;
}

}  // namespace Detail

// The bytes are the preferences file of the player's folder. The file store reads them; the game starts on
// what it read, saves, and a second start on the saved text must save the same text again, without
// refusing it.
inline std::string Preferences(std::string_view bytes) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("frontier-fuzz-preferences-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / Engine::PreferencesFile::FILE_NAME, std::ios::binary) << bytes;
    auto store = std::make_shared<Engine::PreferencesMemory>();
    {
        // The game runs on a copy in memory: no disk write per input.
        const Engine::PreferencesFile read(folder);
        for (const char* key : {Game::Scripts::GameSave::KEY, Game::Scripts::GameSettings::KEY}) {
            if (read.Has(key)) {
                store->Set(key, read.Get(key));
            }
        }
    }
    std::filesystem::remove_all(folder);

    const std::string first = Detail::StartAndSave(store);
    auto again = std::make_shared<Engine::PreferencesMemory>();
    again->Set(Game::Scripts::GameSave::KEY, first);
    const std::string second = Detail::StartAndSave(again);
    if (again->Has("snapshot_unreadable")) {
        return "the game cannot read what it saved:\n" + first;
    }
    if (second != first) {
        return "a load and a save changed the saved game:\n" + first + "\n" + second;
    }
    return {};
}

// ---- The sheet import ----

namespace Detail {

struct Sheet {
    std::filesystem::path Path;
    std::string Text;
    bool Balance = true;
};

inline const std::vector<Sheet>& Sheets() {
    static const auto sheets = [] {
        std::vector<Sheet> all;
        for (const bool balance : {true, false}) {
            const auto folder = SourceDir() / "data" / (balance ? "balance" : "localization");
            for (const auto& path : SheetParse::SheetParser::SheetFiles(folder)) {
                std::ifstream file(path, std::ios::binary);
                std::ostringstream text;
                text << file.rdbuf();
                all.push_back({path, text.str(), balance});
            }
        }
        return all;
    }();
    return sheets;
}

inline std::unique_ptr<SheetParse::Workbook> Book(const char* name, bool balance, const Sheet& replaced,
                                                  const std::string& text) {
    auto book = std::make_unique<SheetParse::Workbook>(name);
    for (const auto& sheet : Sheets()) {
        if (sheet.Balance == balance) {
            const std::string& body = &sheet == &replaced ? text : sheet.Text;
            book->AddTable(
                SheetParse::CSVReader::ParseTable(sheet.Path.stem().string(), body, sheet.Path, '\t'));
        }
    }
    return book;
}

}  // namespace Detail

// The first byte chooses one of the real sheets of data/balance and data/localization (in name order,
// balance first), the rest of the bytes replace it. An import without errors must give assets that are
// written without failing, as the asset build writes them.
inline std::string SheetImport(std::string_view bytes) {
    const auto& sheets = Detail::Sheets();
    if (bytes.empty() || sheets.empty()) {
        return {};
    }
    const auto& replaced = sheets[static_cast<unsigned char>(bytes[0]) % sheets.size()];
    const std::string text(bytes.substr(1));
    Engine::LogCapture log;
    SheetParse::ImportContext context(true);
    Game::Scripts::GameBalance balance;
    SheetParse::ValuesImporter::Import(balance, *Detail::Book("GameBalance", true, replaced, text), context);
    Game::Scripts::LocalizationsContainer localization;
    SheetParse::ValuesImporter::Import(
        localization, *Detail::Book("LocalizationsContainer", false, replaced, text), context);
    if (context.ErrorCount() > 0 || log.Count(Engine::LogLevel::Error) > 0) {
        return {};
    }
    try {
        (void)Engine::ToJson(balance).dump(2);
        (void)Engine::ToJson(localization).dump(2);
    } catch (const Engine::Json::exception& error) {
        return std::string("an import without errors cannot be written: ") + error.what();
    }
    return {};
}

// ---- The template loader ----

// Any text either parses into a template that builds or fails with a DataError. Includes resolve against
// the real templates of data/.
inline std::string Template(std::string_view bytes) {
    const auto previousRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot(SourceDir() / "data/templates");
    try {
        const auto parsed = Engine::Template::Parse(Engine::ParseJsonText(std::string(bytes)), "fuzz.json");
        parsed->Instantiate(nullptr);
    } catch (const Engine::DataError&) {
    }
    Engine::EngineLoop::Reset();
    Engine::Templates::Reset();
    Engine::Resources::SetRoot(previousRoot);
    return {};
}

// ---- The map compiler ----

// Any source either compiles into a map that can be written, or fails with a DataError naming file and
// line.
inline std::string MapCompiler(std::string_view bytes) {
    try {
        (void)Game::Scripts::MapCompiler::Compile(bytes, "fuzz.map").dump();
    } catch (const Engine::DataError&) {
    } catch (const Engine::Json::exception& error) {
        return std::string("a compiled map cannot be written: ") + error.what();
    }
    return {};
}

}  // namespace FuzzChecks
