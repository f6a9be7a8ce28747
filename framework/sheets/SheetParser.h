#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/sheets/CSVReader.h"
#include "framework/sheets/ValuesImporter.h"

namespace SheetParse {

// Imports a folder of exported sheets into a data asset. The folder is read, never changed: the sheets in
// data/ are the hand-authored source of the balance and the texts, not a download to clean up.
class SheetParser {
public:
    static constexpr std::string_view SHEET_EXTENSION = ".tsv";

    // The sheet files of a folder (not of its subfolders), by name.
    static std::vector<std::filesystem::path> SheetFiles(const std::filesystem::path& folder);

    // Reads every sheet of the folder as one workbook and imports it into the target. Returns the number
    // of sheets used, or -1 when the folder does not exist ("Directory "..." not found").
    template <Engine::Described T>
    static int ParseCSVToObject(T& target, const std::filesystem::path& folder,
                                const std::string& workbookName, ImportContext& context) {
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            context.Error(nullptr, "Directory \"" + folder.string() + "\" not found");
            return -1;
        }
        const auto book = CSVReader::ParseCSV(workbookName, SheetFiles(folder), '\t');
        const int used = ValuesImporter::Import(target, *book, context);
        Engine::Log::Info("{0} parsed", workbookName);
        return used;
    }
};

}  // namespace SheetParse
