/*
 * Hands a stored text to the caller's reader and, if that throws, moves the text to a free key and
 * reports it.
 */
#include "game/core/save/StoredRecord.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/core/save/PreferencesAccess.h"

namespace Game::Scripts {

namespace {

// With "settings_unreadable" taken, the next candidates are "settings_unreadable_1", then
// "settings_unreadable_2".
std::string UnreadableKey(std::string_view key) {
    const std::string first = std::string(key) + "_unreadable";
    std::string candidate = first;
    for (int n = 1; Preferences().Has(candidate); ++n) {
        candidate = first + "_" + std::to_string(n);
    }
    return candidate;
}

}  // namespace

StoredRecord::Result StoredRecord::Read(std::string_view key, std::string_view what, std::string_view instead,
                                        const std::function<void(const std::string& text)>& read) {
    const auto text = ReadKey(key);
    if (!text) {
        return Result::Absent;
    }
    std::string reason;
    try {
        read(*text);
        return Result::Read;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
        reason = "unknown error";
    }
    // Moved, not copied: read again at the next start, the text would be refused and kept once more.
    auto& store = Preferences();
    const std::string kept = UnreadableKey(key);
    // The copy is set before the original is deleted, and one Save then covers both changes.
    store.Set(kept, *text);
    store.Delete(key);
    store.Save();
    Engine::Log::Error("{0} cannot be read ({1}); {2}, the old text is kept as \"{3}\"", what, reason,
                       instead, kept);
    return Result::Refused;
}

}  // namespace Game::Scripts
