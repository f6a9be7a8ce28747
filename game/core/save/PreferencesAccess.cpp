/*
 * Gives access to one shared preferences store, created in memory on first use if none was set.
 */
#include "game/core/save/PreferencesAccess.h"

#include "engine/platform/PreferencesMemory.h"

namespace Game::Scripts {

namespace {

std::shared_ptr<Engine::IPreferences>& Store() {
    static std::shared_ptr<Engine::IPreferences> store;
    return store;
}

}  // namespace

Engine::IPreferences& Preferences() {
    if (!Store()) {
        Store() = std::make_shared<Engine::PreferencesMemory>();
    }
    return *Store();
}

std::optional<std::string> ReadKey(std::string_view key) {
    auto& store = Preferences();
    // Tells an absent key from one holding an empty text.
    if (!store.Has(key)) {
        return std::nullopt;
    }
    return store.Get(key);
}

// Setting null brings back a new in-memory store on next use.
void SetPreferences(std::shared_ptr<Engine::IPreferences> store) {
    Store() = std::move(store);
}

}  // namespace Game::Scripts
