/*
 * Works on two maps: reads and edits use _values, and Save copies it whole into _saved, so later
 * edits stay out of that copy until the next Save.
 */
#include "engine/platform/PreferencesMemory.h"

namespace Engine {

std::string PreferencesMemory::Get(std::string_view key, std::string_view defaultValue) const {
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : std::string(defaultValue);
}

void PreferencesMemory::Set(std::string_view key, std::string value) {
    _values[std::string(key)] = std::move(value);
}

bool PreferencesMemory::Has(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void PreferencesMemory::Delete(std::string_view key) {
    if (const auto found = _values.find(key); found != _values.end()) {
        _values.erase(found);
    }
}

bool PreferencesMemory::Save() {
    _saved = _values;
    // Counts calls, even when nothing changed since the last one.
    ++_saveCount;
    return true;
}

}  // namespace Engine
