#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Preferences.h"

namespace Game::Scripts {

// The preferences store that the saved game and the settings use. The program sets the file store of the
// player's data folder; until a store is set (in tests), an in-memory one serves.
Engine::IPreferences& Preferences();
void SetPreferences(std::shared_ptr<Engine::IPreferences> store);
// The text under key, or nothing when the store has no such key.
std::optional<std::string> ReadKey(std::string_view key);

}  // namespace Game::Scripts
