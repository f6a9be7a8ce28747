#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace Engine {

// A uniform grid of shape boxes, built again for a trigger pass when its shapes moved or changed: the boxes
// near a trigger are found by looking at the few cells its own box covers, much cheaper than walking the
// broad phase's tree once per trigger when many characters crowd together.
class ContactGrid {
public:
    // A piece with what the trigger pass asks of it every time, kept together so that a query reads one
    // place.
    struct Entry {
        const b2Shape* Shape;
        const b2Transform* Placement;  // the body's, which the shape is placed on
        b2AABB Box;
        void* Owner;       // the collider the piece belongs to
        const void* Body;  // the body it moves with
        uint64_t OwnerId;
        uint32_t OwnerLayer;
        bool OwnerIsTrigger;
        b2Vec2 DiscCenter;  // in world space, for discs
        float DiscRadius;   // negative for any other shape
    };

    void Clear() { _entries.clear(); }
    bool Empty() const { return _entries.empty(); }
    void Add(const Entry& entry) { _entries.push_back(entry); }
    // Sorts the boxes added since Clear into cells.
    void Build();

    // Calls visit(entry) once for every added entry whose box overlaps the box.
    template <class F>
    void Query(const b2AABB& box, F&& visit);

private:
    void CellRange(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) const;

    // The cells an entry covers, inclusive.
    struct Range {
        int X0, Y0, X1, Y1;
    };

    std::vector<Entry> _entries;
    std::vector<Range> _ranges;   // per entry, kept between builds for their storage
    std::vector<int> _fill;       // per cell, the next free item while building
    std::vector<int> _cellStart;  // per cell, the first of its items; one more at the end
    std::vector<int> _items;      // entry indices, cell by cell
    std::vector<uint32_t> _seen;  // per entry, the last query that visited it
    uint32_t _query = 0;
    b2Vec2 _origin{0.0f, 0.0f};
    float _cell = 1.0f;
    float _inverseCell = 1.0f;
    int _width = 0;
    int _height = 0;
};

template <class F>
void ContactGrid::Query(const b2AABB& box, F&& visit) {
    if (_width == 0) {
        return;
    }
    if (++_query == 0) {
        std::fill(_seen.begin(), _seen.end(), 0u);
        _query = 1;
    }
    int x0, y0, x1, y1;
    CellRange(box, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const int cell = y * _width + x;
            for (int i = _cellStart[static_cast<size_t>(cell)]; i < _cellStart[static_cast<size_t>(cell) + 1];
                 ++i) {
                const int index = _items[static_cast<size_t>(i)];
                if (_seen[static_cast<size_t>(index)] == _query) {
                    continue;
                }
                _seen[static_cast<size_t>(index)] = _query;
                const Entry& entry = _entries[static_cast<size_t>(index)];
                if (b2TestOverlap(entry.Box, box)) {
                    visit(entry);
                }
            }
        }
    }
}

}  // namespace Engine
