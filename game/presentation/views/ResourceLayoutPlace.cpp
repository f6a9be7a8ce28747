/*
 * Tracks one pile's height by counting its items.
 */
#include "game/presentation/views/ResourceLayoutPlace.h"

namespace Game::Scripts {

glm::vec3 ResourceLayoutPlace::Add() {
    _lastItemPosition = GetNextPosition();
    ++_itemsCount;
    return _lastItemPosition;
}

glm::vec3 ResourceLayoutPlace::Get() {
    if (_itemsCount > 0) {
        --_itemsCount;
    }
    // Measured after the decrement: with height 0.5 and three items, two remain and the result is
    // 1.0 above the base, where the third stood.
    _lastItemPosition = GetNextPosition();
    return _lastItemPosition;
}

}  // namespace Game::Scripts
