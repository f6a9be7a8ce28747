/*
 * Lays out a fixed grid of stacking places and spaces them by the current offset. Places are
 * stored row by row, so stacking fills one row before the next.
 */
#include "game/presentation/views/ResourceLayoutGrid.h"

namespace Game::Scripts {

ResourceLayoutGrid::ResourceLayoutGrid(int cows, int rows) : _cows(cows), _rows(rows) {
    // The places must exist before UpdatePlacesOffset indexes them. AddPlaces appends, so a second
    // call would lengthen the list.
    AddPlaces();
    UpdatePlacesOffset();
    _currentIndex = 0;
}

ResourceLayoutGrid& ResourceLayoutGrid::SetOffset(const glm::vec3& offset) {
    _offset = offset;
    UpdatePlacesOffset();
    return *this;
}

void ResourceLayoutGrid::AddPlaces() {
    for (int i = 0; i < _rows * _cows; ++i) {
        _list.emplace_back();
    }
}

void ResourceLayoutGrid::UpdatePlacesOffset() {
    for (int r = 0; r < _rows; ++r) {
        for (int c = 0; c < _cows; ++c) {
            // With two rows and an x spacing of 2, the rows stand at x = -1 and x = 1.
            const glm::vec3 position(_offset.x * (static_cast<float>(r) - 0.5f), 0.0f,
                                     _offset.z * (static_cast<float>(c) - 0.5f));
            _list[static_cast<size_t>(r * _cows + c)].UpdateOffset(_offset)->UpdatePlacePosition(position);
        }
    }
}

}  // namespace Game::Scripts
