#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <typeindex>

namespace SheetParse {

// Where a value of a sheet came from: the file, its 1-based line and column, and the column's name.
struct CellLocation {
    std::filesystem::path File;
    int Line = 0;
    int Column = 0;
    std::string ColumnName;

    // "file: row N, column M (Name)".
    std::string ToString() const;
};

// The state of one import: its mode and the errors it met.
// Lenient (the default) reports bad values and falls back to defaults, reads a record with missing
// columns positionally and leaves fields without a sheet untouched. Strict (the asset build) also reports
// a missing sheet, column or constant, a column that names no field, an unknown constant and a duplicate
// key, so that a table the game reads is never silently incomplete.
class ImportContext {
public:
    explicit ImportContext(bool strict = false) : _strict(strict) {}

    bool Strict() const { return _strict; }
    int ErrorCount() const { return _errorCount; }

    // Logs an error (prefixed with the location when there is one) and counts it.
    void Error(const CellLocation* location, const std::string& message);
    // Logs and counts only in strict mode.
    void StrictError(const CellLocation* location, const std::string& message);

    // Remembers a lookup key of a record type. Keys are unique per record type within one import: lists of
    // one type are merged or looked up together. Returns false, with the first place in firstSeen, when
    // the key was seen before.
    bool RegisterKey(std::type_index recordType, const std::string& key, const CellLocation& location,
                     CellLocation& firstSeen);

private:
    bool _strict;
    int _errorCount = 0;
    std::map<std::pair<std::type_index, std::string>, CellLocation> _keys;
};

}  // namespace SheetParse
