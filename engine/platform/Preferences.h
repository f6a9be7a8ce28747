#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The game's key-value store of strings (the saved game, the settings, a few markers). Changes live in
// memory until Save, which makes them durable. Main thread only.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    // The value under key, or defaultValue when there is none.
    virtual std::string Get(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void Set(std::string_view key, std::string value) = 0;
    virtual bool Has(std::string_view key) const = 0;
    virtual void Delete(std::string_view key) = 0;
    // Writes every value; false (and an error in the log) when they could not be written, in which case
    // what was saved before is still there.
    virtual bool Save() = 0;
};

}  // namespace Engine
