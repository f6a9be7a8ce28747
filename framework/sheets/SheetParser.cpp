/*
 * Lists the sheets directly inside a folder in path order.
 */
#include "framework/sheets/SheetParser.h"

#include <algorithm>

namespace SheetParse {

std::vector<std::filesystem::path> SheetParser::SheetFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == SHEET_EXTENSION) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration order is unspecified.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace SheetParse
