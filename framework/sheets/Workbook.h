#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/sheets/DataTable.h"

namespace SheetParse {

// A set of sheets read together (one folder of tab-separated files).
class Workbook {
public:
    explicit Workbook(std::string name) : _name(std::move(name)) {}
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    const std::string& Name() const { return _name; }
    int TablesCount() const { return static_cast<int>(_tables.size()); }
    // The first sheet of exactly that name (case-sensitive), or null.
    const DataTable* GetTable(std::string_view name) const;
    void AddTable(std::unique_ptr<DataTable> table);

    // "name workbook".
    std::string ToString() const { return _name + " workbook"; }

private:
    std::string _name;
    std::vector<std::unique_ptr<DataTable>> _tables;
};

}  // namespace SheetParse
