#pragma once

#include <map>
#include <string>

#include "engine/platform/Preferences.h"

namespace Engine {

// Preferences kept in memory only, for tests: Save keeps a copy of the values so a test can see what was
// saved and when.
class PreferencesMemory : public IPreferences {
public:
    std::string Get(std::string_view key, std::string_view defaultValue = {}) const override;
    void Set(std::string_view key, std::string value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    bool Save() override;

    int SaveCount() const { return _saveCount; }
    // The values as they stood at the last Save.
    const std::map<std::string, std::string, std::less<>>& Saved() const { return _saved; }

private:
    std::map<std::string, std::string, std::less<>> _values;
    std::map<std::string, std::string, std::less<>> _saved;
    int _saveCount = 0;
};

}  // namespace Engine
