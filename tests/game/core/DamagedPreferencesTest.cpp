// Damaged preferences files, as players' machines and hostile edits leave them: the game must start,
// keep every text it cannot read, say so, keep all progress that was readable, and write a new save that
// reads back to the same state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferencesFile.h"
#include "framework/model/Models.h"
#include "game/core/save/GameSettings.h"
#include "game/core/save/PreferencesAccess.h"
#include "game/session/GameModel.h"
#include "game/session/save/GameSave.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Engine::Json;
using Engine::LogLevel;
using Game::Scripts::GameModel;
using Game::Scripts::GameParamType;
using Game::Scripts::GameSave;
using Game::Scripts::GameSettings;
using GeneralTools::Model::Models;

// Reads the golden save as text and cuts line breaks off its end only, since the cases store it as
// one string value. A file that cannot be opened gives an empty string.
std::string Golden() {
    std::ifstream file(std::string(FRONTIER_SOURCE_DIR) + "/tests/data/gamecore/snapshots/golden.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
        content.pop_back();
    }
    return content;
}

// The golden saved game with its game model's record changed by edit (given the record's JSON).
std::string GoldenWithGame(const std::function<void(Json&)>& edit) {
    // The save is JSON within JSON: "_gameStr" is a string that itself holds the game model's
    // record. It therefore has to be parsed a second time before the edit, and written back as
    // text before the outer object is written.
    Json snapshot = Json::parse(Golden());
    Json game = Json::parse(snapshot["_gameStr"].get<std::string>());
    edit(game);
    snapshot["_gameStr"] = game.dump();
    return snapshot.dump();
}

// Replaces one whole inner record. The value is stored as a plain string and not parsed here, so
// it may hold a record that the game has to refuse.
std::string GoldenWith(const char* key, const std::string& value) {
    Json snapshot = Json::parse(Golden());
    snapshot[key] = value;
    return snapshot.dump();
}

// Returns a reference into the given record, so that assigning through it changes the save. Only
// the first region's data is searched. A missing parameter throws, because a case whose edit went
// nowhere would test an undamaged save.
Json& RegionParam(Json& game, GameParamType type) {
    for (auto& param : game["_datas"][0]["_params"]) {
        if (param["_type"] == static_cast<int>(type)) {
            return param;
        }
    }
    throw std::logic_error("the golden saved game lacks that parameter");
}

// What a case leaves: the stored texts, the region played, the money of the region.
struct Expected {
    // The key where the refused text must be kept ("" when nothing is refused).
    const char* KeptUnder;
    // A new game is in region 1 and the golden save in region 2, which tells a fresh start from a
    // kept save.
    int Region;
    float Soft;
    // A part of the one message that must say what happened.
    const char* Says;
    // Exactly one message of this level is allowed during the start, so a second one fails the
    // case too.
    LogLevel Level;
};

// Snapshot is a function and not a text, so the golden file is read when the case runs and not
// when the cases are listed. The lambdas below can serve as one because they capture nothing. A
// null Snapshot or Settings leaves that key out of the preferences.
struct DamagedCase {
    const char* Name;
    std::string (*Snapshot)();
    const char* Settings;
    Expected Expect;
};

// Both the level and a part of the text must match in the same entry; the right words at another
// level do not count.
bool Says(const Engine::LogCapture& log, LogLevel level, std::string_view part) {
    for (const auto& entry : log.Entries()) {
        if (entry.Level == level && entry.Message.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

constexpr float FRESH_SOFT = 50;  // the start money of the tests' balance
constexpr float GOLDEN_SOFT = 1234.5f;

class DamagedPreferencesTest : public GameCoreTestSupport::GameCoreTest,
                               public testing::WithParamInterface<DamagedCase> {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        // The process id keeps parallel test processes apart and the counter keeps the tests of
        // one process apart. The counter is static because every test gets its own fixture object.
        // Anything left in a folder of the same name is removed first.
        _folder = fs::temp_directory_path() /
                  ("frontier-damaged-" + std::to_string(::getpid()) + "-" + std::to_string(_counter++));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override {
        GameCoreTest::TearDown();
        // The folder goes last, after the base class has taken down the game that uses it.
        fs::remove_all(_folder);
    }

    // Writes the preferences file the way the game writes it and opens it as the game's store.
    void WritePreferences(const Json& values) {
        // The stream is a temporary that is closed at the end of this statement, so the text is
        // complete on disk before OpenStore reads the folder.
        std::ofstream(_folder / Engine::PreferencesFile::FILE_NAME, std::ios::binary) << values.dump();
        OpenStore();
    }
    void OpenStore() {
        // A new object on the same folder knows only what was written to disk, which is how the
        // tests imitate a second start of the game.
        _file = std::make_shared<Engine::PreferencesFile>(_folder);
        Game::Scripts::SetPreferences(_file);
    }
    std::shared_ptr<GameModel> Game() const { return Models::Get<GameModel>(); }
    float Soft() const { return Game()->CurrentData->GetParam(GameParamType::Soft, true)->Value(); }

    // A new save, read back by a second start, must be saved again unchanged and not be refused.
    void ExpectTheNewSaveReadsBack() {
        GameSave::Save();
        // Copied before the game ends and the store is replaced, to compare with after the second
        // start.
        const std::string saved = _file->Get(GameSave::KEY);
        EndGame();
        OpenStore();
        Engine::LogCapture log;
        StartScene();
        RunFrames(20);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        // Compared after the second start and its 20 frames: if the game has saved again by then,
        // it must have written exactly the same text.
        EXPECT_EQ(_file->Get(GameSave::KEY), saved);
    }

    fs::path _folder;
    std::shared_ptr<Engine::PreferencesFile> _file;
    static inline int _counter = 0;
};

TEST_P(DamagedPreferencesTest, StartsKeepsTheTextSaysSoAndLosesNoReadableProgress) {
    const DamagedCase& c = GetParam();
    Json values = Json::object();
    const std::string snapshot = c.Snapshot ? c.Snapshot() : std::string();
    if (c.Snapshot) {
        values["snapshot"] = snapshot;
    }
    if (c.Settings) {
        values["settings"] = c.Settings;
    }
    WritePreferences(values);
    // Capturing begins after the file is written and before the game starts, so the count of
    // messages belongs to the start alone.
    Engine::LogCapture log;
    StartScene();
    RunFrames(START_UP_FRAMES);

    // Stops the test here on failure, since the lines below reach through the game model.
    ASSERT_TRUE(Game()) << "the game did not start";
    EXPECT_EQ(Game()->CurrentData->Region(), c.Expect.Region);
    EXPECT_FLOAT_EQ(Soft(), c.Expect.Soft);
    EXPECT_EQ(log.Count(c.Expect.Level), 1) << "one message, and only one, says what happened";
    EXPECT_TRUE(Says(log, c.Expect.Level, c.Expect.Says)) << "the message does not say what happened";
    if (std::string(c.Expect.KeptUnder) == "snapshot_unreadable") {
        // The refused text has to be kept character for character and not as a repaired or
        // rewritten version.
        EXPECT_EQ(_file->Get("snapshot_unreadable"), snapshot);
    } else if (std::string(c.Expect.KeptUnder) == "settings_unreadable") {
        EXPECT_EQ(_file->Get("settings_unreadable"), c.Settings);
    } else {
        // When a single value was replaced, the save itself was accepted, so no copy of it may be
        // set aside.
        EXPECT_FALSE(_file->Has("snapshot_unreadable"));
    }
    // The kept text is on disk, not only in memory.
    Engine::PreferencesFile reread(_folder);
    // Read through a second PreferencesFile while the game's own store is still open, so a text
    // that was only held in memory would be missing here.
    if (*c.Expect.KeptUnder != '\0') {
        EXPECT_TRUE(reread.Has(c.Expect.KeptUnder));
    }
    // Settings are read whenever a tile opens or money is paid: they must not fail again.
    EXPECT_NO_THROW(GameSettings::Instance().IsMuteSound());
    // Must stay the last step: it overwrites the save, ends the game and replaces the store that
    // the checks above read from.
    ExpectTheNewSaveReadsBack();
}

std::string NumberBeyondDouble() {
    // The outer object is valid JSON; the number that no double can hold sits in the inner text,
    // as the largest double is about 1.8e308. The fault thus shows only when the inner record is
    // parsed.
    return R"({"_gameStr":"[1e400]"})";
}

// The cases fall into two groups. A text that is refused is kept under its own key and logged as
// an error: a refused snapshot means a new game in region 1 with 50 money, while refused settings
// leave the golden progress alone. A single bad value is replaced with a warning and the rest of
// the save stays, so a bad region gives region 1 but still 1234.5 money.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPreferencesTest,
    testing::Values(
        DamagedCase{"SnapshotNumberBeyondDouble",
                    NumberBeyondDouble,
                    nullptr,
                    {"snapshot_unreadable", 1, FRESH_SOFT, "cannot be read", LogLevel::Error}},
        DamagedCase{"MoneyBeyondFloat",
                    [] {
                        // 1e39 fits a double, so the JSON parses, but it is above the largest
                        // float, about 3.4e38. The refusal comes from reading the value into its
                        // field.
                        return GoldenWithGame(
                            [](Json& game) { RegionParam(game, GameParamType::Soft)["_value"] = 1e39; });
                    },
                    nullptr,
                    {"snapshot_unreadable", 1, FRESH_SOFT, "does not fit", LogLevel::Error}},
        DamagedCase{"IntegerBeyondLongLong",
                    [] { return GoldenWithGame([](Json& game) { game["_tutorialId"] = 1e21; }); },
                    nullptr,
                    {"snapshot_unreadable", 1, FRESH_SOFT, "does not fit", LogLevel::Error}},
        DamagedCase{"PlayerLevelBeyondInt",
                    [] {
                        return GoldenWithGame([](Json& game) {
                            // 10^12 fits a long long but not a 32-bit int, whose largest value is
                            // 2147483647, so a plain conversion would have changed the level
                            // without a word.
                            RegionParam(game, GameParamType::PlayerLevel)["_level"] = 1000000000000LL;
                        });
                    },
                    nullptr,
                    {"snapshot_unreadable", 1, FRESH_SOFT, "does not fit", LogLevel::Error}},
        DamagedCase{"NullUnit",
                    [] { return GoldenWith("_playerStr", R"({"All":[null]})"); },
                    nullptr,
                    {"snapshot_unreadable", 1, FRESH_SOFT, "an entry is null", LogLevel::Error}},
        DamagedCase{"SettingsNumberBeyondDouble",
                    Golden,
                    R"({"_muteSound":1e400})",
                    {"settings_unreadable", 2, GOLDEN_SOFT, "The settings cannot be read", LogLevel::Error}},
        DamagedCase{"NegativeMoney",
                    [] {
                        return GoldenWithGame([](Json& game) {
                            // Both stored numbers of the parameter turn negative, yet one warning
                            // is expected and not two. The money becomes 0 and not the 50 of a new
                            // game, because the save is kept in region 2.
                            RegionParam(game, GameParamType::Soft)["_value"] = -5;
                            RegionParam(game, GameParamType::Soft)["_sourceValue"] = -5;
                        });
                    },
                    nullptr,
                    {"", 2, 0, "Soft is -5; 0 is used", LogLevel::Warning}},
        DamagedCase{"NegativeTileCost",
                    [] {
                        return GoldenWithGame([](Json& game) {
                            // The index is the place in the saved list and not the tile's number:
                            // the second entry is the one that the message calls tile 7.
                            game["_datas"][0]["_tilesSaveData"]["Datas"][1]["Cost"][0]["Amount"] = -6;
                        });
                    },
                    nullptr,
                    {"", 2, GOLDEN_SOFT, "the cost of tile 7 is -6; 0 is used", LogLevel::Warning}},
        DamagedCase{"NegativeSoldiers",
                    [] {
                        // A bad count of soldiers must not touch the rest, so region and money
                        // stay those of the golden save.
                        return GoldenWithGame(
                            [](Json& game) { game["_datas"][0]["_unitsSaveData"]["Allies"]["All"] = -3; });
                    },
                    nullptr,
                    {"", 2, GOLDEN_SOFT, "the number of soldiers is -3", LogLevel::Warning}},
        DamagedCase{"RegionZero",
                    [] { return GoldenWithGame([](Json& game) { game["_datas"][0]["_region"] = 0; }); },
                    nullptr,
                    {"", 1, GOLDEN_SOFT, "region 0 has no map; region 1 is played", LogLevel::Warning}},
        DamagedCase{"RegionNegative",
                    [] { return GoldenWithGame([](Json& game) { game["_datas"][0]["_region"] = -3; }); },
                    nullptr,
                    {"", 1, GOLDEN_SOFT, "region -3 has no map", LogLevel::Warning}},
        DamagedCase{"RegionWithoutMap",
                    [] { return GoldenWithGame([](Json& game) { game["_datas"][0]["_region"] = 99; }); },
                    nullptr,
                    {"", 1, GOLDEN_SOFT, "region 99 has no map", LogLevel::Warning}}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.Name); });

// Kept apart from the fixture above because it takes no case and puts a folder, not a text, where
// the file belongs.
class PreferencesInPlaceTest : public GameCoreTestSupport::GameCoreTest {};

TEST_F(PreferencesInPlaceTest, AFolderInTheFilesPlaceRunsWithoutSaving) {
    const fs::path folder =
        fs::temp_directory_path() / ("frontier-prefs-folder-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // Creates a directory that bears the name of the preferences file, so that the store can
    // neither read nor write a file there.
    fs::create_directories(folder / Engine::PreferencesFile::FILE_NAME);
    // Capturing starts before the store is opened, so the error is caught whether it is logged on
    // opening or during the start.
    Engine::LogCapture log;
    Game::Scripts::SetPreferences(std::make_shared<Engine::PreferencesFile>(folder));
    StartScene();
    RunFrames(START_UP_FRAMES);
    ASSERT_TRUE(Models::Get<GameModel>());
    EXPECT_EQ(Models::Get<GameModel>()->CurrentData->Region(), 1);
    EXPECT_TRUE(Says(log, LogLevel::Error, "is not a file"));
    // The game may report the folder but must not delete it or put a file in its place.
    EXPECT_TRUE(fs::is_directory(folder / Engine::PreferencesFile::FILE_NAME)) << "the folder was touched";
    // The game ends before its folder is removed.
    EndGame();
    fs::remove_all(folder);
}

}  // namespace
