#include "game/session/save/GameSave.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "framework/model/Models.h"
#include "game/core/save/PreferencesAccess.h"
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
};

SaveState& State() {
    static SaveState state;
    return state;
}

bool SameObject(const std::weak_ptr<UnitModel>& a, const std::shared_ptr<UnitModel>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// The first free key for an unreadable snapshot; earlier ones are never overwritten.
std::string UnreadableKey() {
    auto& store = Preferences();
    std::string key = GameSave::KEY_UNREADABLE;
    for (int n = 1; store.Has(key); ++n) {
        key = std::string(GameSave::KEY_UNREADABLE) + "_" + std::to_string(n);
    }
    return key;
}

}  // namespace

void GameSave::Save() {
    CitySnapshot snapshot;
    snapshot.Time = DateTime::Now();
    snapshot.Game = Models::Get<GameModel>();
    if (snapshot.Game) {
        snapshot.PlayerContainer = snapshot.Game->PlayerContainer();
        snapshot.WaiterContainer = snapshot.Game->SupportContainer();
        snapshot.CustomerContainer = snapshot.Game->CustomerContainer();
    }
    snapshot.BasePointContainer = Models::Get<BasePointContainer>();
    Save(snapshot);
}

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
    auto& store = Preferences();
    const auto text = ReadKey(KEY);
    if (!text) {
        return nullptr;
    }
    auto snapshot = std::make_shared<CitySnapshot>();
    try {
        Engine::FromJsonText(*text, *snapshot);
    } catch (const Engine::DataError& error) {
        const std::string key = UnreadableKey();
        Engine::Log::Error(
            "The saved game cannot be read ({0}); starting a new game, the old one is kept as \"{1}\"",
            error.what(), key);
        store.Set(key, *text);
        store.Save();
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
    auto& delay = State().SaveDelay;
    if (std::fabs(delay) <= ZERO_DELAY) {
        return;
    }
    delay -= deltaTime;
    // Compared against the same band as the stop test above, so the countdown cannot come to rest in it.
    if (delay > ZERO_DELAY) {
        return;
    }
    delay = SAVE_DELAY;
    Save();
}

const std::shared_ptr<CitySnapshot>& GameSave::LastLoaded() {
    return State().LastLoaded;
}

float GameSave::SaveDelay() {
    return State().SaveDelay;
}

void GameSave::MarkRestoredInert(const std::vector<std::shared_ptr<UnitModel>>& units) {
    auto& restored = State().RestoredInert;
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
