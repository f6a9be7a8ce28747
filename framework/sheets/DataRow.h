#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/sheets/DataCell.h"

namespace SheetParse {

class DataTable;

// One line of a sheet. Its Index is its position when added to the table (the line number minus one).
class DataRow {
public:
    explicit DataRow(std::vector<std::string> cells);
    DataRow(const DataRow&) = delete;
    DataRow& operator=(const DataRow&) = delete;

    int Index() const { return _index; }
    const DataTable* Table() const { return _table; }
    int CellsCount() const { return static_cast<int>(_cells.size()); }
    // The cell at that list position, or null outside 0..count-1.
    const DataCell* GetCell(int index) const;
    // The list position of the first comment cell, -1 when none.
    int GetCommentCellIndex() const;
    void RemoveCellAt(int index);

    // "(workbook:table:row)".
    std::string ToString() const;

private:
    friend class DataTable;
    int _index = 0;
    const DataTable* _table = nullptr;
    std::vector<std::unique_ptr<DataCell>> _cells;
};

}  // namespace SheetParse
