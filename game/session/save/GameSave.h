#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/session/save/CitySnapshot.h"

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

    // The units of the enemy and support groups taken from the loaded game: they stay inert and are not
    // written again.
    static void MarkRestoredInert(const std::vector<std::shared_ptr<UnitModel>>& units);
    static bool IsRestoredInert(const std::shared_ptr<UnitModel>& unit);

    // Back to the start state (no snapshot loaded, full countdown); for tests.
    static void Reset();
};

}  // namespace Game::Scripts
