#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "game/core/numbers/GameParam.h"
#include "game/core/numbers/GameProgress.h"
#include "game/core/save/CitySnapshot.h"

namespace Game::Scripts {

class UnitModel;

// The saved game in the preferences store: one snapshot under "snapshot", written every 3 seconds of game
// time once loading has finished, and read once while loading. Every write is flushed to disk at once.
class GameSave {
public:
    static constexpr const char* KEY = "snapshot";
    // A copy slot that only Backup and Restore use.
    static constexpr const char* KEY_BACKUP = "snapshot_backup";
    // Where a snapshot that could not be read is kept, so that nothing of it is lost.
    static constexpr const char* KEY_UNREADABLE = "snapshot_unreadable";
    static constexpr float SAVE_DELAY = 3.0f;

    // Saves the registered game model, its unit groups and the registered point container, stamped now.
    static void Save();
    static void Save(CitySnapshot& snapshot);
    static bool Exists();
    static bool BackupExists();
    // The stored snapshot, read into new objects; null when there is none. A snapshot that cannot be read,
    // whatever the failure, is reported, kept under KEY_UNREADABLE (or a numbered key beside it when that
    // one is taken) and yields null, so the game starts fresh without losing it (StoredRecord).
    static std::shared_ptr<CitySnapshot> Load();
    static void DeleteSave();
    static void Backup();
    static void Restore();

    // The autosave countdown on scaled time (deltaTime in seconds): a save every SAVE_DELAY seconds.
    static void Update(float deltaTime);
    // The save of an orderly quit: once the autosave runs (loading has finished), the game is saved once
    // more so the seconds since the last autosave are kept. Before that nothing is written, so a quit during
    // loading never replaces the stored game with a half-loaded one.
    static void SaveOnQuit();

    static const std::shared_ptr<CitySnapshot>& LastLoaded();
    static float SaveDelay();

    // The merge of loaded parameters or progresses into live ones by type: the live object of each loaded
    // type takes its values (a missing one is appended first), so whoever subscribed to it stays subscribed.
    // Live entries the loaded list lacks keep their values.
    static void CopyFrom(std::vector<std::shared_ptr<GameParam>>& destination,
                         const std::vector<std::shared_ptr<GameParam>>& source);
    static void CopyFrom(std::vector<std::shared_ptr<GameProgress>>& destination,
                         const std::vector<std::shared_ptr<GameProgress>>& source);

    // The units of the enemy and support groups taken from the loaded game: they stay inert and are not
    // written again.
    static void MarkRestoredInert(const std::vector<std::shared_ptr<UnitModel>>& units);
    static bool IsRestoredInert(const std::shared_ptr<UnitModel>& unit);

    // A list read from a saved game must not hold empty entries (a "null" in the text).
    template <class T>
    static void RequireEntries(const std::vector<std::shared_ptr<T>>& list, std::string_view key) {
        for (const auto& entry : list) {
            if (!entry) {
                throw Engine::DataError(std::string(key) + ": an entry is null");
            }
        }
    }

    // Back to the start state (no snapshot loaded, full countdown); for tests.
    static void Reset();
};

}  // namespace Game::Scripts
