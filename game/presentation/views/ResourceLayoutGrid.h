#pragma once

#include "game/presentation/views/ResourceLayout.h"

namespace Game::Scripts {

// A grid of rows by cows (places per row) on a station's stack parent; the restaurant stations build one
// from their view's layout settings.
class ResourceLayoutGrid : public ResourceLayout {
public:
    ResourceLayoutGrid(int cows, int rows);

    // Moves the places to the new spacing, keeping their counts; returns the layout so calls chain.
    ResourceLayoutGrid& SetOffset(const glm::vec3& offset);

    void AddPlaces() override;
    void UpdatePlacesOffset() override;

private:
    int _cows;
    int _rows;
};

}  // namespace Game::Scripts
