/*
 * Builds the locations that import messages carry and flattens key/value sheets into plain lists.
 */
#include "framework/sheets/ValuesImporter.h"

namespace SheetParse {

CellLocation ValuesImporter::LocationOf(const DataTable& sheet, const DataRow& row, const DataCell* cell,
                                        std::string columnName) {
    CellLocation location;
    location.File = sheet.SourcePath();
    location.Line = row.Index() + 1;
    // Without a cell the column stays 0, which ToString omits.
    location.Column = cell ? cell->Index() + 1 : 0;
    location.ColumnName = std::move(columnName);
    return location;
}

std::vector<float> ValuesImporter::GetValuesFromSheet(const DataTable& sheet, ImportContext& context) {
    auto pairs = GetEntityListFromSheet<ByteFloatPair>(sheet, context);
    // Only the first key is checked and gaps are not filled: keys 1, 3 with values 5, 8 give {0,
    // 5, 8}, so 8 sits at index 2.
    if (!pairs.empty() && pairs.front().key != 0) {
        pairs.insert(pairs.begin(), ByteFloatPair{0, 0});
    }
    std::vector<float> values;
    values.reserve(pairs.size());
    for (const auto& pair : pairs) {
        values.push_back(pair.value);
    }
    return values;
}

}  // namespace SheetParse
