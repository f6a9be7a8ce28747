#pragma once

#include <glm/glm.hpp>

namespace Game::Scripts {

// One spot of a station's stack: items pile up on it, each raising the pile by the offset's height.
class ResourceLayoutPlace {
public:
    ResourceLayoutPlace* UpdateOffset(const glm::vec3& offset) {
        _offset = offset;
        return this;
    }
    // The spot's position, local to the station's stack parent.
    ResourceLayoutPlace* UpdatePlacePosition(const glm::vec3& position) {
        _position = position;
        return this;
    }
    // Where the next item would stand.
    glm::vec3 GetNextPosition() const { return _position + glm::vec3(0.0f, _offset.y * _itemsCount, 0.0f); }
    // Counts one more item and returns where it stands.
    glm::vec3 Add();
    // Takes the top item and returns where it stood; an empty spot returns its base position.
    glm::vec3 Get();
    void Remove() {}

    int ItemsCount() const { return _itemsCount; }
    const glm::vec3& Position() const { return _position; }

private:
    int _itemsCount = 0;
    glm::vec3 _offset{0.0f};
    glm::vec3 _position{0.0f};
    glm::vec3 _lastItemPosition{0.0f};
};

}  // namespace Game::Scripts
