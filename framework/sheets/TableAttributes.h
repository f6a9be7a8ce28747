#pragma once

#include <string_view>

namespace SheetParse {

// How a sheet import treats one field of a record. A record lists these for the fields that need them in
//   static constexpr SheetParse::FieldSheetOptions SheetOptions(std::string_view field);
// and may name its key/value constants sheet with
//   static constexpr std::string_view TABLE_SHEET_NAME = "Constants";
struct FieldSheetOptions {
    // A list field that takes RepetitiveCount consecutive cells of its row instead of one in-cell list;
    // with InsertDefault an element converted from the empty text comes first. 0: not repetitive.
    int RepetitiveCount = 0;
    bool InsertDefault = false;
    // The field takes no cell of a row.
    bool SkipTableValue = false;
    // The sheet to use for this field when no sheet is named like the field.
    std::string_view TableSheetName{};
};

}  // namespace SheetParse
