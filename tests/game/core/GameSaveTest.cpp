/*
 * These tests put saved text under the "snapshot" key of the fixture's Store, run the game's
 * start-up frames, and then check both the live GameModel and what was written back. The snapshot
 * is a JSON record whose parts, such as "_gameStr", are JSON texts in their own right, so the
 * helpers parse and dump twice to change something inside a part. The Store has to be filled
 * before the scene starts, because loading happens during the first frames. Further tests cover
 * unreadable snapshots, merging loaded parameters into live ones, the autosave countdown and the
 * backup slot.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/model/Models.h"
#include "game/core/enums/GameEvents.h"
#include "game/session/GameModel.h"
#include "game/session/save/GameSave.h"
#include "game/units/UnitContainer.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace {

using Engine::Json;
using Game::Scripts::GameModel;
using Game::Scripts::GameParam;
using Game::Scripts::GameParamType;
using Game::Scripts::GameProgress;
using Game::Scripts::GameSave;
using GeneralTools::Model::Models;

// Returns the whole file without its trailing line breaks, so that the text can be compared byte
// for byte with what the game writes. A file that can't be opened gives an empty string instead of
// an error.
std::string ReadSnapshotFile(const std::string& name) {
    std::ifstream file(std::string(FRONTIER_SOURCE_DIR) + "/tests/data/gamecore/snapshots/" + name);
    std::stringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
        content.pop_back();
    }
    return content;
}

// The saved game with the game model's text replaced by the given record.
std::string WithGame(const std::string& golden, const Json& game) {
    // Only the outer record is parsed here; the other parts stay untouched as the texts they
    // already are.
    Json snapshot = Json::parse(golden);
    // The dump makes the value a JSON string holding a record. Assigning the record itself would
    // nest an object where the format has text.
    snapshot["_gameStr"] = game.dump();
    return snapshot.dump();
}

// Golden is read anew for every test, and nothing goes into the Store by itself: a test that wants
// a saved game must set "snapshot" before calling one of the two load helpers.
class GameSaveTest : public GameCoreTestSupport::GameCoreTest {
protected:
    // Starts the game and runs the loader up to and including its first save.
    void LoadUntilFirstSave() {
        StartScene();
        // Twenty frames have to be enough to reach the first save yet too few for anything later
        // to change the stored text. If the loader gains or loses steps, check this number first.
        RunFrames(20);
    }
    void LoadFully() {
        StartScene();
        RunFrames(START_UP_FRAMES);
    }
    // Looks the model up on each call, so a test that ends the game and loads again gets the model
    // registered at that moment.
    std::shared_ptr<GameModel> Game() const { return Models::Get<GameModel>(); }
    // Dereferences without a check, so the current region must exist and hold the parameter; call
    // it only after loading.
    float RegionValue(GameParamType type) const { return Game()->CurrentData->GetParam(type, true)->Value(); }

    const std::string Golden = ReadSnapshotFile("golden.json");
};

TEST_F(GameSaveTest, AGoldenSnapshotSurvivesALoadAndASaveUnchanged) {
    // Without this stop a missing golden file would show up as a puzzling mismatch further down.
    ASSERT_FALSE(Golden.empty());
    Store->Set("snapshot", Golden);
    LoadUntilFirstSave();
    // Same keys in the same order, the parts as JSON texts inside the record, the date format, every value.
    EXPECT_EQ(Store->Get("snapshot"), Golden);
    const Json saved = Json::parse(Store->Get("snapshot"));
    // Shows that a part is stored as text, not as a nested object, which the string comparison
    // alone would not explain when it fails.
    EXPECT_TRUE(saved["_gameStr"].is_string());
    // Month first, four-digit year, 24-hour clock. The SaveTimeNotADate case below shows that a
    // year-first date makes the snapshot unreadable.
    EXPECT_EQ(saved["_timeStr"], "03/15/2024 14:05:09");
}

TEST_F(GameSaveTest, TheLoadedGameIsMergedIntoTheLiveModel) {
    Store->Set("snapshot", Golden);
    LoadFully();
    const auto game = Game();
    EXPECT_EQ(game->CurrentData->Region(), 2);
    EXPECT_FLOAT_EQ(RegionValue(GameParamType::Soft), 1234.5f);
    EXPECT_FLOAT_EQ(RegionValue(GameParamType::Wood), 42);
    EXPECT_EQ(game->CurrentData->GetParam(GameParamType::PlayerLevel)->Level(), 4);
    EXPECT_EQ(game->CurrentData->TilesSaveData()->Datas.size(), 2u);
    EXPECT_EQ(game->CurrentData->UnitsSaveData()->Allies.All, 3);
    // The saved five sessions, and this one.
    EXPECT_EQ(game->GetParam(GameParamType::SessionN, false)->Value(), 6);
    EXPECT_FALSE(game->IsFirstSession());
    EXPECT_EQ(game->FirstSessionStart(), (Game::Scripts::DateTime{2024, 3, 10, 9, 30, 0}));
    // The level started after loading counts on from the saved number.
    EXPECT_EQ(game->FakeLevelId(), 7);
    const auto timer = game->GetProgress(GameParamType::Timer);
    // Stops here when the timer was not restored, since the next lines dereference it.
    ASSERT_TRUE(timer);
    EXPECT_TRUE(timer->Looped());
    EXPECT_FLOAT_EQ(timer->CurrentValue(), 12);
    ASSERT_TRUE(GameSave::LastLoaded());
    EXPECT_EQ(GameSave::LastLoaded()->Version, 1);
}

// Both cases load the same golden game and differ only in the day last reported. Day 5 is reached:
// with 4 on record it is new and gets posted, with 6 on record it lies in the past and nothing is
// posted.
TEST_F(GameSaveTest, ASessionStartAfterAnHourOfPlayReportsTheDaysSinceTheFirstSession) {
    struct Case {
        const char* Name;
        int LastReportedDay;
        bool Reported;
    };
    for (const Case c : {Case{"NewDay", 4, true}, Case{"ClockSetBack", 6, false}}) {
        SCOPED_TRACE(c.Name);
        // Parses twice: first the snapshot, then the game text found inside it.
        Json game = Json::parse(Json::parse(Golden)["_gameStr"].get<std::string>());
        game["_last24SessionDay"] = c.LastReportedDay;
        Store->Set("snapshot", WithGame(Golden, game));
        std::vector<std::vector<long long>> posts;
        // The listener has to be in place before LoadFully, as the event is raised while the game
        // starts.
        GeneralTools::AppEventsProvider::Action().Add(
            [&](const GeneralTools::AppEvent& event, const GeneralTools::AppEventParameters& parameters) {
                if (event.Is(Game::Scripts::GameEvents::Timer)) {
                    std::vector<long long> values;
                    for (const auto& p : parameters) {
                        // A parameter that holds no integer is recorded as -1, so it fails the
                        // comparison below instead of being dropped unnoticed.
                        values.push_back(p.Integer().value_or(-1));
                    }
                    posts.push_back(values);
                }
            });
        LoadFully();
        // First session on 03/10 09:30, now 03/15 14:05: five whole days; 4000 s played; six sessions.
        if (c.Reported) {
            ASSERT_EQ(posts.size(), 1u);
            // Days, minutes and sessions in the order the event carries them: 4000 s / 60 = 66.67,
            // cut to 66, and the six sessions are the five saved ones plus this one.
            EXPECT_EQ(posts[0], (std::vector<long long>{5, 66, 6}));
        } else {
            EXPECT_TRUE(posts.empty());
        }
        // Ends this game so that the next case starts from its own snapshot.
        EndGame();
    }
}

// MergeByType is called directly, without a running game. It matches entries by type: a match
// updates the live object in place, a loaded type that is not live is appended, and a live type
// missing from the save is left alone.
TEST_F(GameSaveTest, LiveParametersKeepTheirObjectsAndOnlyChangedValuesAreTold) {
    std::vector<std::shared_ptr<GameParam>> live{std::make_shared<GameParam>(GameParamType::Soft, 10.0f),
                                                 std::make_shared<GameParam>(GameParamType::Hard, 3.0f)};
    // A second handle to the live object, used after the merge to prove that it was updated and
    // not replaced. Listeners hang on the object, so a replacement would silently cut them off.
    const auto soft = live[0];
    int softUpdates = 0;
    int softLevels = 0;
    soft->UpdatedEvent.Add([&] { ++softUpdates; });
    soft->LevelChanged.Add([&] { ++softLevels; });

    std::vector<std::shared_ptr<GameParam>> loaded;
    // Type 1 is Soft and 101 is Wood, as the checks below confirm. The loaded Soft differs from
    // the live 10 by only 1e-7, so its value counts as unchanged, while its level does change.
    // Hard is left out on purpose.
    Engine::FromJsonText(R"([{"_sourceValue":10.0000001,"_value":10,"_type":1,"_level":2},
                             {"_sourceValue":8,"_value":8,"_type":101,"_level":3}])",
                         loaded);
    GameParam::MergeByType(live, loaded);

    // Soft and Hard were live already, and Wood is added behind them.
    ASSERT_EQ(live.size(), 3u);
    EXPECT_EQ(live[0], soft);
    EXPECT_EQ(softUpdates, 0) << "a value within 1e-6 is not set again";
    EXPECT_EQ(soft->Level(), 2);
    EXPECT_EQ(softLevels, 1);
    EXPECT_EQ(live[1]->Value(), 3) << "a live parameter the save lacks keeps its value";
    EXPECT_EQ(live[2]->Type(), GameParamType::Wood);
    EXPECT_EQ(live[2]->Value(), 8);
    EXPECT_EQ(live[2]->Level(), 3);

    // Starts from an empty live list, so this covers only the case where the loaded progress has
    // no live counterpart.
    std::vector<std::shared_ptr<GameProgress>> liveProgress;
    std::vector<std::shared_ptr<GameProgress>> loadedProgress{
        std::make_shared<GameProgress>(GameParamType::Timer, 30.0f, true)};
    loadedProgress[0]->Change(12, true);
    GameProgress::MergeByType(liveProgress, loadedProgress);
    ASSERT_EQ(liveProgress.size(), 1u);
    // Unlike a shared pointer taken over as it is, the live entry is a separate object with the
    // same target, current value and looping flag.
    EXPECT_NE(liveProgress[0], loadedProgress[0]);
    EXPECT_EQ(liveProgress[0]->TargetValue(), 30);
    EXPECT_EQ(liveProgress[0]->CurrentValue(), 12);
    EXPECT_TRUE(liveProgress[0]->Looped());
}

// Make is a plain function pointer, so the lambdas in the case table can't capture anything;
// whatever they need comes from the golden text.
struct UnreadableCase {
    const char* Name;
    // Makes the stored text from the golden one.
    std::string (*Make)(const std::string& golden);
};

class GameSaveUnreadableTest : public GameSaveTest, public testing::WithParamInterface<UnreadableCase> {};

// Whichever layer is damaged, the outcome must be the same: one logged error, the original text
// kept under another key, and a fresh game in region 1.
TEST_P(GameSaveUnreadableTest, StartsAFreshGameAndKeepsTheUnreadableTextAside) {
    const std::string bad = GetParam().Make(Golden);
    Store->Set("snapshot", bad);
    // Must exist before loading starts, or the error would be logged without being counted.
    Engine::LogCapture log;
    LoadFully();

    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    // The kept text must equal the stored one exactly, even when only one inner value was bad.
    EXPECT_EQ(Store->Get("snapshot_unreadable"), bad);
    EXPECT_FALSE(Store->Has("snapshot_backup"));
    EXPECT_EQ(Game()->CurrentData->Region(), 1);
    EXPECT_FLOAT_EQ(RegionValue(GameParamType::Soft), 50);
    EXPECT_TRUE(Game()->IsFirstSession());
    // The first save wrote a fresh game under "snapshot" and left the kept text alone.
    EXPECT_NE(Store->Get("snapshot"), bad);
    EXPECT_NO_THROW(Json::parse(Store->Get("snapshot")));
    // A missing key makes at() throw, so text that was never saved fails the test as surely as
    // text that was altered.
    EXPECT_EQ(Store->Saved().at("snapshot_unreadable"), bad);
}

// Gives the inner game record for editing; pass it to WithGame to put it back as text.
Json GoldenGame(const std::string& golden) {
    return Json::parse(Json::parse(golden)["_gameStr"].get<std::string>());
}

// Replaces one key of the outer record, which itself stays valid JSON. A broken part is therefore
// found only when the loader parses that part.
std::string SetKey(const std::string& golden, const char* key, const Json& value) {
    Json snapshot = Json::parse(golden);
    snapshot[key] = value;
    return snapshot.dump();
}

// The cases go from the outside in: first the snapshot text, then single parts, then values inside
// the game record. A half-length golden text lacks its closing brace, for example, while "42" is
// valid JSON but no record.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSaveUnreadableTest,
    testing::Values(
        UnreadableCase{"NotJson", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
        UnreadableCase{"NotARecord", [](const std::string&) { return std::string("[1,2,3]"); }},
        UnreadableCase{"GameTextNotJson",
                       [](const std::string& g) { return SetKey(g, "_gameStr", "{\"_params\":"); }},
        UnreadableCase{"GameTextEmpty", [](const std::string& g) { return SetKey(g, "_gameStr", ""); }},
        UnreadableCase{"GameTextNotARecord",
                       [](const std::string& g) { return SetKey(g, "_gameStr", "42"); }},
        UnreadableCase{"GroupTextNotJson",
                       [](const std::string& g) { return SetKey(g, "_customerStr", "All"); }},
        UnreadableCase{"StationsWrongShape",
                       [](const std::string& g) { return SetKey(g, "_basePointStr", "{\"All\":7}"); }},
        UnreadableCase{"SaveTimeNotADate",
                       [](const std::string& g) { return SetKey(g, "_timeStr", "2024-03-15"); }},
        UnreadableCase{"FirstSessionNotADate",
                       [](const std::string& g) {
                           Json game = GoldenGame(g);
                           game["_firstSessionStartStr"] = "yesterday";
                           return WithGame(g, game);
                       }},
        UnreadableCase{"NullRegion",
                       [](const std::string& g) {
                           Json game = GoldenGame(g);
                           // One null entry is damage, whereas an empty list is accepted, as
                           // ASnapshotWithoutRegionsStartsRegionOneAfresh shows.
                           game["_datas"] = Json::array({nullptr});
                           return WithGame(g, game);
                       }},
        UnreadableCase{"ParameterOfTheWrongKind",
                       [](const std::string& g) {
                           Json game = GoldenGame(g);
                           game["_params"][0]["_value"] = "many";
                           return WithGame(g, game);
                       }},
        UnreadableCase{"RegionWithoutTileRecords",
                       [](const std::string& g) {
                           Json game = GoldenGame(g);
                           game["_datas"][0]["_tilesSaveData"] = nullptr;
                           return WithGame(g, game);
                       }}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.Name); });

// With "snapshot_unreadable" already taken, the new text goes under the same key with "_1" added,
// so the earlier text isn't overwritten.
TEST_F(GameSaveTest, AnotherUnreadableSnapshotIsKeptBesideTheFirstOne) {
    Store->Set("snapshot_unreadable", "older");
    Store->Set("snapshot", "{broken");
    LoadFully();
    EXPECT_EQ(Store->Get("snapshot_unreadable"), "older");
    EXPECT_EQ(Store->Get("snapshot_unreadable_1"), "{broken");
}

// An empty region list is readable: only the region starts anew, and the session count still goes
// from 5 to 6.
TEST_F(GameSaveTest, ASnapshotWithoutRegionsStartsRegionOneAfresh) {
    Json game = GoldenGame(Golden);
    game["_datas"] = Json::array();
    Store->Set("snapshot", WithGame(Golden, game));
    LoadFully();
    ASSERT_TRUE(Game()->CurrentData);
    EXPECT_EQ(Game()->CurrentData->Region(), 1);
    EXPECT_EQ(Game()->Datas().size(), 1u);
    // The rest of the saved game is still taken.
    EXPECT_EQ(Game()->GetParam(GameParamType::SessionN, false)->Value(), 6);
}

TEST_F(GameSaveTest, EnemiesRestoredFromTheSaveAreNotSavedAgain) {
    // Each session brings forth one enemy; over several restarts the saved enemy group must not grow.
    size_t savedEnemies = 0;
    // From the second pass on, the loaded group already holds the enemy saved before. If restored
    // units were written back, the saved count would run 1, 2, 3 instead of staying at 1.
    for (int session = 0; session < 3; ++session) {
        LoadFully();
        Game()->CustomerContainer()->SpawnEnemy();
        // Saves directly, so the check doesn't depend on when the autosave comes round.
        GameSave::Save();
        const Json saved = Json::parse(Store->Get("snapshot"));
        savedEnemies = Json::parse(saved["_customerStr"].get<std::string>())["All"].size();
        EXPECT_EQ(savedEnemies, 1u) << "session " << session;
        EndGame();
    }
    // The restored units are still loaded into their group, as inert units.
    LoadFully();
    // Nothing was spawned after this last load, so the one unit found must have come from the
    // save.
    EXPECT_EQ(Game()->CustomerContainer()->GetAll().size(), 1u);
}

// Runs without a stored snapshot and looks at the first save only. The version is written twice:
// as the text "1", and as a number that is 0 at this point.
TEST_F(GameSaveTest, TheLoadingSaveHasAnEmptyPlayerGroup) {
    LoadUntilFirstSave();
    const Json saved = Json::parse(Store->Get("snapshot"));
    EXPECT_EQ(saved["_playerStr"], "{\"All\":[]}");
    EXPECT_EQ(saved["_versionStr"], "1");
    EXPECT_EQ(saved["Version"], 0);
}

TEST_F(GameSaveTest, AutosavesEveryThreeSecondsOfScaledTime) {
    LoadFully();
    // Loading has already saved at least once, so only the difference from this count matters.
    const int saves = Store->SaveCount();
    GameSave::Update(2.9f);
    EXPECT_EQ(Store->SaveCount(), saves);
    // 2.9 + 0.2 = 3.1 seconds passes the delay of 3. The countdown then restarts at the full
    // delay, and the extra 0.1 is not carried over.
    GameSave::Update(0.2f);
    EXPECT_EQ(Store->SaveCount(), saves + 1);
    EXPECT_FLOAT_EQ(GameSave::SaveDelay(), GameSave::SAVE_DELAY);
    // With the time scale at 0 the frame time is 0 and nothing is saved.
    for (int i = 0; i < 1000; ++i) {
        GameSave::Update(0);
    }
    EXPECT_EQ(Store->SaveCount(), saves + 1);
}

TEST_F(GameSaveTest, TheCountdownCannotComeToRestJustAboveZero) {
    LoadFully();
    const int saves = Store->SaveCount();
    // Leaves less than 1e-6 of the countdown, where it would count as stopped for ever.
    GameSave::Update(GameSave::SAVE_DELAY - 5e-7f);
    EXPECT_EQ(Store->SaveCount(), saves + 1);
    EXPECT_FLOAT_EQ(GameSave::SaveDelay(), GameSave::SAVE_DELAY);
}

TEST_F(GameSaveTest, BackupAndRestoreCopyBetweenTheTwoSlots) {
    EXPECT_FALSE(GameSave::BackupExists());
    // Restoring without a backup must do nothing, in particular not create a snapshot.
    GameSave::Restore();
    EXPECT_FALSE(GameSave::Exists());
    Store->Set("snapshot", Golden);
    GameSave::Backup();
    EXPECT_EQ(Store->Saved().at("snapshot_backup"), Golden);
    // Deletes the snapshot but not the backup, which the restore below depends on.
    GameSave::DeleteSave();
    EXPECT_FALSE(Store->Saved().contains("snapshot"));
    GameSave::Restore();
    EXPECT_EQ(Store->Saved().at("snapshot"), Golden);
}

}  // namespace
