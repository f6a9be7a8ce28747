/*
 * Builds the tree of workbook, table, row and cell, and finds or removes its parts by name or
 * position. Each parent owns its children through unique_ptr and gives them a raw pointer back to
 * itself when they are added. ToString follows those pointers upwards to print where a row or cell
 * belongs.
 */
#include "framework/sheets/Workbook.h"

#include "engine/core/Format.h"

namespace SheetParse {

std::string DataCell::ToString() const {
    // A row's text ends in ")", which is dropped so that the cell's index can follow:
    // (book:sheet:2) becomes (book:sheet:2:5). A cell without a row starts from "()" and gives
    // (:5).
    std::string text = _row ? _row->ToString() : std::string("()");
    text.pop_back();
    return text + Engine::Format(":{0})", _index);
}

DataRow::DataRow(std::vector<std::string> cells) {
    for (auto& data : cells) {
        auto cell = std::make_unique<DataCell>(std::move(data));
        cell->_index = static_cast<int>(_cells.size());
        // The cells keep this address, so the row must stay in place while they live.
        cell->_row = this;
        _cells.push_back(std::move(cell));
    }
}

const DataCell* DataRow::GetCell(int index) const {
    if (index < 0 || index >= CellsCount()) {
        return nullptr;
    }
    return _cells[static_cast<size_t>(index)].get();
}

int DataRow::GetCommentCellIndex() const {
    for (int i = 0; i < CellsCount(); ++i) {
        if (_cells[static_cast<size_t>(i)]->IsComment()) {
            return i;
        }
    }
    return -1;
}

void DataRow::RemoveCellAt(int index) {
    if (index >= 0 && index < CellsCount()) {
        // Cells behind it move down one place but keep their _index, so position and _index can
        // differ afterwards.
        _cells.erase(_cells.begin() + index);
    }
}

std::string DataRow::ToString() const {
    const DataTable* table = _table;
    const Workbook* book = table ? table->GetWorkbook() : nullptr;
    return Engine::Format("({0}:{1}:{2})", book ? book->Name() : std::string(),
                          table ? table->Name() : std::string(), _index);
}

const DataRow* DataTable::GetRow(int index) const {
    if (index < 0 || index >= RowsCount()) {
        return nullptr;
    }
    return _rows[static_cast<size_t>(index)].get();
}

DataRow* DataTable::GetRow(int index) {
    if (index < 0 || index >= RowsCount()) {
        return nullptr;
    }
    return _rows[static_cast<size_t>(index)].get();
}

void DataTable::AddRow(std::unique_ptr<DataRow> row) {
    // The count before the push is the position the new row is about to take, 0 for the first.
    row->_index = RowsCount();
    row->_table = this;
    _rows.push_back(std::move(row));
}

void DataTable::RemoveRowAt(int index) {
    if (index >= 0 && index < RowsCount()) {
        _rows.erase(_rows.begin() + index);
    }
}

const DataTable* Workbook::GetTable(std::string_view name) const {
    for (const auto& table : _tables) {
        if (table->Name() == name) {
            return table.get();
        }
    }
    return nullptr;
}

void Workbook::AddTable(std::unique_ptr<DataTable> table) {
    table->_workbook = this;
    _tables.push_back(std::move(table));
}

}  // namespace SheetParse
