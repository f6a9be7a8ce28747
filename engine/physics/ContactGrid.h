#pragma once

#include <box2d/box2d.h>

#include <algorithm>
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

    void Clear() {
        _entries.clear();
        _sorted = false;
    }
    bool Empty() const { return _entries.empty(); }
    void Add(const Entry& entry) {
        _entries.push_back(entry);
        _sorted = false;
    }

    // Calls visit(entry) once for every added entry whose box overlaps the box. The first query after a
    // change sorts the entries into cells: a grid no trigger looks into costs nothing more.
    template <class F>
    void Query(const b2AABB& box, F&& visit);

private:
    // Sorts the boxes added since Clear into cells.
    void Build();
    void CellRange(const b2AABB& box, int& x0, int& y0, int& x1, int& y1) const;

    // The cells an entry covers, inclusive.
    struct Range {
        int X0, Y0, X1, Y1;
    };
    // An entry as a cell holds it: its box, where the entry itself is, the column of this cell and whether
    // this cell is the first of the entry's in its row and in its column. A query that meets the entry in
    // several cells visits it only in the first of them that it looks at, and reads the whole entry only
    // for a box that overlaps.
    struct Item {
        b2AABB Box;
        uint32_t Index;  // in _entries
        int Column;
        bool FirstColumn;
        bool FirstRow;
    };

    std::vector<Entry> _entries;
    std::vector<Range> _ranges;   // per entry, kept between builds for their storage
    std::vector<int> _fill;       // per cell, the next free item while building
    std::vector<int> _cellStart;  // per cell, the first of its items; one more at the end
    // The entries' items, cell by cell in rows, so that a query reads the cells of each row it covers in one
    // run.
    std::vector<Item> _items;
    // Around every entry: a query box outside it meets none.
    b2AABB _bounds{};
    b2Vec2 _origin{0.0f, 0.0f};
    float _cell = 1.0f;
    float _inverseCell = 1.0f;
    int _width = 0;
    int _height = 0;
    bool _sorted = false;
};

template <class F>
void ContactGrid::Query(const b2AABB& box, F&& visit) {
    if (!_sorted) {
        Build();
    }
    if (_width == 0 || !b2TestOverlap(_bounds, box)) {
        return;
    }
    int x0, y0, x1, y1;
    CellRange(box, x0, y0, x1, y1);
    // Kept apart from anything the visit may write to, so that they stay in registers.
    const int firstColumn = x0;
    const float lowX = box.lowerBound.x;
    const float lowY = box.lowerBound.y;
    const float highX = box.upperBound.x;
    const float highY = box.upperBound.y;
    const Item* const items = _items.data();
    const Entry* const entries = _entries.data();
    for (int y = y0; y <= y1; ++y) {
        // The row's cells from x0 to x1 are one run of items.
        const auto row = static_cast<size_t>(y * _width);
        const auto end = static_cast<size_t>(_cellStart[row + static_cast<size_t>(x1) + 1]);
        const bool firstRow = y == y0;
        for (auto i = static_cast<size_t>(_cellStart[row + static_cast<size_t>(x0)]); i < end; ++i) {
            const Item& item = items[i];
            // Box against box, as b2TestOverlap decides it.
            if (item.Box.lowerBound.x > highX || item.Box.lowerBound.y > highY ||
                lowX > item.Box.upperBound.x || lowY > item.Box.upperBound.y) {
                continue;
            }
            // Met in an earlier cell of this query: a cell to the left in this row, or a row above.
            if ((!item.FirstColumn && item.Column != firstColumn) || (!item.FirstRow && !firstRow)) {
                continue;
            }
            visit(entries[item.Index]);
        }
    }
}

}  // namespace Engine
