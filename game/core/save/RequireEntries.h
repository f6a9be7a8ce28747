#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Game::Scripts {

// A list read from a saved game must not hold empty entries (a "null" in the text); the key names the list
// in the error.
template <class T>
void RequireEntries(const std::vector<std::shared_ptr<T>>& list, std::string_view key) {
    for (const auto& entry : list) {
        if (!entry) {
            throw Engine::DataError(std::string(key) + ": an entry is null");
        }
    }
}

}  // namespace Game::Scripts
