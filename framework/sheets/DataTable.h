#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/sheets/DataRow.h"

namespace SheetParse {

class Workbook;

// One sheet: the rows of one tab-separated file, named after the file without its extension.
class DataTable {
public:
    DataTable(std::string name, std::filesystem::path sourcePath)
        : _name(std::move(name)), _sourcePath(std::move(sourcePath)) {}
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;

    const std::string& Name() const { return _name; }
    // The file the sheet was read from, for messages.
    const std::filesystem::path& SourcePath() const { return _sourcePath; }
    const Workbook* GetWorkbook() const { return _workbook; }
    int RowsCount() const { return static_cast<int>(_rows.size()); }
    const DataRow* GetRow(int index) const;
    DataRow* GetRow(int index);
    // Appends the row, giving it its position and its table.
    void AddRow(std::unique_ptr<DataRow> row);
    void RemoveRowAt(int index);

    // "name table".
    std::string ToString() const { return _name + " table"; }

private:
    friend class Workbook;
    std::string _name;
    std::filesystem::path _sourcePath;
    const Workbook* _workbook = nullptr;
    std::vector<std::unique_ptr<DataRow>> _rows;
};

}  // namespace SheetParse
