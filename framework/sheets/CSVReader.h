#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/sheets/Workbook.h"

namespace SheetParse {

// Reads tab-separated sheet files into a workbook: one table per file, named after the file without its
// extension; every line a row (a trailing carriage return dropped), split at every separator with empty
// pieces kept, no quoting and no trimming. Rows after the first whose first cell starts with "#" are
// removed, and so is every column whose cell in the first row starts with "#". A cell that is not UTF-8
// is reported as an error with its file, row and column.
class CSVReader {
public:
    static std::unique_ptr<Workbook> ParseCSV(const std::string& workbookName,
                                              const std::vector<std::filesystem::path>& files,
                                              char valuesSeparator = '\t');

    // The same for one sheet given as text (tests, messages name the given path).
    static std::unique_ptr<DataTable> ParseTable(const std::string& name, const std::string& text,
                                                 const std::filesystem::path& sourcePath,
                                                 char valuesSeparator);
};

}  // namespace SheetParse
