/*
 * Keeps the running game as one JSON text in the preferences store and decides when it is written.
 * Save gathers the live models into a snapshot and stores it, and Load turns the stored text back
 * into a separate snapshot for the loader. Update must not run before loading has finished: its
 * first call also lets SaveOnQuit write. The countdown, the last loaded snapshot and the list of
 * inert units share one state object, which Reset replaces as a whole.
 */
#include "game/session/save/GameSave.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "framework/model/Models.h"
#include "game/core/save/PreferencesAccess.h"
#include "game/core/save/StoredRecord.h"
#include "game/session/GameModel.h"
#include "game/world/BasePointContainer.h"

namespace Game::Scripts {

namespace {

// Engine::EngineLoop::Reset() leaves a clean game: it also drops the countdown and the last loaded snapshot.
[[maybe_unused]] const int RESET_HOOK =
    Engine::EngineLoop::AddHook(Engine::EngineLoop::Phase::Reset, [] { GameSave::Reset(); });

}  // namespace

using GeneralTools::Model::Models;

namespace {

// The countdown counts as stopped within this distance of zero.
constexpr float ZERO_DELAY = 1e-6f;

struct SaveState {
    std::shared_ptr<CitySnapshot> LastLoaded;
    float SaveDelay = GameSave::SAVE_DELAY;
    std::vector<std::weak_ptr<UnitModel>> RestoredInert;
    // Set by the first autosave update, which runs only once loading has finished.
    bool AutosaveRunning = false;
};

// Built on first use, so a call made during static initialisation also finds a complete state.
SaveState& State() {
    static SaveState state;
    return state;
}

// Compares ownership instead of addresses, so an expired entry needs no lock and cannot match a
// later unit that was given the same memory.
bool SameObject(const std::weak_ptr<UnitModel>& a, const std::shared_ptr<UnitModel>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

void GameSave::Save() {
    CitySnapshot snapshot;
    snapshot.Time = DateTime::Now();
    snapshot.Game = Models::Get<GameModel>();
    // Without a registered game model the three unit groups stay null, and the point container is
    // still looked up on its own.
    if (snapshot.Game) {
        snapshot.PlayerContainer = snapshot.Game->PlayerContainer();
        snapshot.WaiterContainer = snapshot.Game->SupportContainer();
        snapshot.CustomerContainer = snapshot.Game->CustomerContainer();
    }
    snapshot.BasePointContainer = Models::Get<BasePointContainer>();
    Save(snapshot);
}

// The snapshot is not const because writing it fills its text members first.
void GameSave::Save(CitySnapshot& snapshot) {
    auto& store = Preferences();
    store.Set(KEY, Engine::ToJsonText(snapshot));
    store.Save();
}

bool GameSave::Exists() {
    return Preferences().Has(KEY);
}

bool GameSave::BackupExists() {
    return Preferences().Has(KEY_BACKUP);
}

std::shared_ptr<CitySnapshot> GameSave::Load() {
    auto snapshot = std::make_shared<CitySnapshot>();
    const auto result =
        StoredRecord::Read(KEY, "The saved game", "starting a new game",
                           [&snapshot](const std::string& text) { Engine::FromJsonText(text, *snapshot); });
    // A failed read may have filled part of the snapshot, so it is dropped here and LastLoaded
    // keeps its earlier value.
    if (result != StoredRecord::Result::Read) {
        return nullptr;
    }
    State().LastLoaded = snapshot;
    return snapshot;
}

void GameSave::DeleteSave() {
    auto& store = Preferences();
    store.Delete(KEY);
    store.Save();
}

void GameSave::Backup() {
    auto& store = Preferences();
    // The text is copied unparsed. With nothing stored under KEY, an earlier backup stays as it
    // is.
    if (const auto text = ReadKey(KEY)) {
        store.Set(KEY_BACKUP, *text);
        store.Save();
    }
}

void GameSave::Restore() {
    auto& store = Preferences();
    if (const auto text = ReadKey(KEY_BACKUP)) {
        store.Set(KEY, *text);
        store.Save();
    }
}

void GameSave::Update(float deltaTime) {
    State().AutosaveRunning = true;
    auto& delay = State().SaveDelay;
    if (std::fabs(delay) <= ZERO_DELAY) {
        return;
    }
    // With 0.01 left, a frame of 0.02 gives -0.01 and saves. A frame of 5 seconds from a full
    // countdown gives -2 and still saves just once, as the overrun is not carried over.
    delay -= deltaTime;
    // Compared against the same band as the stop test above, so the countdown cannot come to rest in it.
    if (delay > ZERO_DELAY) {
        return;
    }
    // Restarted before the save, so a save that throws is tried again after a full delay and not
    // on the next frame.
    delay = SAVE_DELAY;
    Save();
}

void GameSave::SaveOnQuit() {
    if (State().AutosaveRunning) {
        Save();
    }
}

const std::shared_ptr<CitySnapshot>& GameSave::LastLoaded() {
    return State().LastLoaded;
}

float GameSave::SaveDelay() {
    return State().SaveDelay;
}

void GameSave::MarkRestoredInert(const std::vector<std::shared_ptr<UnitModel>>& units) {
    auto& restored = State().RestoredInert;
    // The list holds weak references and keeps no unit alive; entries of units that are gone are
    // dropped before new ones are added.
    std::erase_if(restored, [](const auto& unit) { return unit.expired(); });
    for (const auto& unit : units) {
        restored.push_back(unit);
    }
}

bool GameSave::IsRestoredInert(const std::shared_ptr<UnitModel>& unit) {
    const auto& restored = State().RestoredInert;
    return std::any_of(restored.begin(), restored.end(),
                       [&unit](const auto& candidate) { return SameObject(candidate, unit); });
}

void GameSave::Reset() {
    State() = SaveState{};
}

}  // namespace Game::Scripts
