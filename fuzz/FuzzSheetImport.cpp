// Fuzzes the sheet import: the bytes are one sheet (the one the first byte chooses among the real sheets
// of data/balance and data/localization), the other sheets are the real ones. An import without errors must
// give assets that are written without failing, as the asset build writes them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/sheets/CSVReader.h"
#include "framework/sheets/SheetParser.h"
#include "framework/sheets/ValuesImporter.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/localization/LocalizationsContainer.h"

namespace {

struct Sheet {
    std::filesystem::path Path;
    std::string Text;
    bool Balance = true;
};

// Reads the sheets from disk on the first call and keeps them for the whole run. The list never
// changes afterwards, so references into it stay valid and Book can tell sheets apart by address.
const std::vector<Sheet>& Sheets() {
    static const auto sheets = [] {
        std::vector<Sheet> all;
        const std::filesystem::path data = std::filesystem::path(FRONTIER_SOURCE_DIR) / "data";
        for (const bool balance : {true, false}) {
            for (const auto& path : SheetParse::SheetParser::SheetFiles(data / (balance ? "balance" : "localization"))) {
                std::ifstream file(path, std::ios::binary);
                std::ostringstream text;
                text << file.rdbuf();
                all.push_back({path, text.str(), balance});
            }
        }
        return all;
    }();
    return sheets;
}

// Builds a workbook from the sheets of one kind, with the text of the replaced sheet swapped in.
// The match is by address, so replaced must refer to an element of Sheets(); a copy would match
// nothing. When it belongs to the other kind, this workbook holds only real sheets.
std::unique_ptr<SheetParse::Workbook> Book(const char* name, bool balance, const Sheet& replaced,
                                           const std::string& text) {
    auto book = std::make_unique<SheetParse::Workbook>(name);
    for (const auto& sheet : Sheets()) {
        if (sheet.Balance == balance) {
            const std::string& body = &sheet == &replaced ? text : sheet.Text;
            book->AddTable(SheetParse::CSVReader::ParseTable(sheet.Path.stem().string(), body, sheet.Path, '\t'));
        }
    }
    return book;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Engine::Log::SetPrintEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no byte to choose with, and size - 1 would wrap around; an empty sheet
    // list would make the modulo divide by zero.
    if (size == 0 || Sheets().empty()) {
        return 0;
    }
    // With 5 sheets, a first byte of 7 picks index 2.
    const Sheet& replaced = Sheets()[data[0] % Sheets().size()];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    // Created before both imports, so the count read at the end covers both.
    Engine::LogCapture log;
    SheetParse::ImportContext context(true);
    Game::Scripts::GameBalance balance;
    SheetParse::ValuesImporter::Import(balance, *Book("GameBalance", true, replaced, text), context);
    Game::Scripts::LocalizationsContainer localization;
    SheetParse::ValuesImporter::Import(localization, *Book("LocalizationsContainer", false, replaced, text),
                                       context);
    // Reported errors are an accepted outcome for a broken sheet. Otherwise both assets are
    // written, and an exception here is not caught, so it ends the run as a failure.
    if (context.ErrorCount() == 0 && log.Count(Engine::LogLevel::Error) == 0) {
        (void)Engine::ToJson(balance).dump(2);
        (void)Engine::ToJson(localization).dump(2);
    }
    return 0;
}
