#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "game/presentation/views/ResourceLayoutPlace.h"

namespace Game::Scripts {

// Where stacked items stand on a station: items are added round the places in index order and taken
// round the other way, so the last item added is the first taken.
class ResourceLayout {
public:
    virtual ~ResourceLayout() = default;

    // Where the next item would stand on the current place.
    virtual glm::vec3 GetNextItemPosition() const;
    // Counts an item on the current place, moves to the next place and returns where the item stands.
    virtual glm::vec3 AddItem();
    // Moves to the previous place and takes its top item; returns where it stood.
    virtual glm::vec3 GetItem();
    virtual void NextPlace();
    virtual void PrevPlace();
    virtual void AddPlaces() = 0;
    virtual void UpdatePlacesOffset() = 0;

    const std::vector<ResourceLayoutPlace>& Places() const { return _list; }
    int CurrentIndex() const { return _currentIndex; }

protected:
    int _currentIndex = 0;
    // x and z: spacing of the places; y: height each stacked item adds.
    glm::vec3 _offset{0.0f};
    std::vector<ResourceLayoutPlace> _list;
};

}  // namespace Game::Scripts
