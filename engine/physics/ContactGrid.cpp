#include "engine/physics/ContactGrid.h"

#include <algorithm>

namespace Engine {
namespace {

// Cells are at least this wide (about a detection sphere), and a grid at most this many cells across.
constexpr float SMALLEST_CELL = 4.0f;
constexpr int MOST_CELLS = 128;

}  // namespace

void ContactGrid::CellRange(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) const {
    // Clamped while still a float, so that a box far outside (or a NaN) never overflows the conversion.
    auto column = [this](float v, float origin, int count) {
        const float cell = std::clamp((v - origin) * _inverseCell, 0.0f, static_cast<float>(count - 1));
        return cell >= 0.0f ? static_cast<int>(cell) : 0;
    };
    x0 = column(box.lowerBound.x, _origin.x, _width);
    x1 = column(box.upperBound.x, _origin.x, _width);
    y0 = column(box.lowerBound.y, _origin.y, _height);
    y1 = column(box.upperBound.y, _origin.y, _height);
}

void ContactGrid::Build() {
    _sorted = true;
    _width = 0;
    _height = 0;
    if (_entries.empty()) {
        return;
    }
    b2AABB bounds = _entries.front().Box;
    for (const Entry& entry : _entries) {
        bounds.Combine(entry.Box);
    }
    _bounds = bounds;
    const b2Vec2 extent = bounds.upperBound - bounds.lowerBound;
    _cell = std::max(SMALLEST_CELL, std::max(extent.x, extent.y) / static_cast<float>(MOST_CELLS));
    _inverseCell = 1.0f / _cell;
    _origin = bounds.lowerBound;
    _width = static_cast<int>(extent.x / _cell) + 1;
    _height = static_cast<int>(extent.y / _cell) + 1;

    // Counting sort of the entries into the cells they cover; each entry's cells are found once.
    _cellStart.assign(static_cast<size_t>(_width * _height) + 1, 0);
    _ranges.resize(_entries.size());
    for (size_t index = 0; index < _entries.size(); ++index) {
        Range& range = _ranges[index];
        CellRange(_entries[index].Box, range.X0, range.Y0, range.X1, range.Y1);
        for (int y = range.Y0; y <= range.Y1; ++y) {
            for (int x = range.X0; x <= range.X1; ++x) {
                ++_cellStart[static_cast<size_t>(y * _width + x) + 1];
            }
        }
    }
    for (size_t i = 1; i < _cellStart.size(); ++i) {
        _cellStart[i] += _cellStart[i - 1];
    }
    _items.resize(static_cast<size_t>(_cellStart.back()));
    _fill.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (size_t index = 0; index < _entries.size(); ++index) {
        const Range& range = _ranges[index];
        for (int y = range.Y0; y <= range.Y1; ++y) {
            for (int x = range.X0; x <= range.X1; ++x) {
                _items[static_cast<size_t>(_fill[static_cast<size_t>(y * _width + x)]++)] = {
                    _entries[index].Box, static_cast<uint32_t>(index), x, x == range.X0, y == range.Y0};
            }
        }
    }
}

}  // namespace Engine
