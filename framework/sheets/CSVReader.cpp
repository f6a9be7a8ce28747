/*
 * Turns separator-delimited text files into a workbook of tables. ParseCSV reads each file whole
 * and passes its text to ParseTable, which splits lines into cells, checks their encoding and adds
 * each line as a row. Comment rows and columns are taken out only after every row has been added,
 * so positions given on adding still point into the file.
 */
#include "framework/sheets/CSVReader.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"

namespace SheetParse {

namespace {

std::vector<std::string> SplitLine(const std::string& line, char separator) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t stop = line.find(separator, start);
        // The rest after the last separator is a cell even when empty, so an empty line gives one
        // empty cell and a trailing separator adds one.
        if (stop == std::string::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, stop - start));
        start = stop + 1;
    }
}

// The byte offset of the first byte that does not belong to well-formed UTF-8 (no overlong forms, no
// surrogates, nothing beyond U+10FFFF), or npos when the whole text is UTF-8.
size_t FirstInvalidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        // low and high bound the second byte only; later bytes may be 0x80 to 0xBF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            // After 0xE0 a second byte below 0xA0 would be an overlong form, and after 0xED one
            // above 0x9F would encode a surrogate.
            low = byte == 0xE0 ? 0xA0 : 0x80;
            high = byte == 0xED ? 0x9F : 0xBF;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            low = byte == 0xF0 ? 0x90 : 0x80;
            high = byte == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        if (i + length > text.size()) {
            return i;
        }
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return i;
            }
        }
        i += length;
    }
    return std::string_view::npos;
}

// Sheets are UTF-8 text: a cell that is not would make every asset written from it unreadable.
void CheckUtf8(const std::vector<std::string>& cells, const std::filesystem::path& sourcePath, int line) {
    for (size_t column = 0; column < cells.size(); ++column) {
        const size_t bad = FirstInvalidUtf8(cells[column]);
        if (bad != std::string_view::npos) {
            // Row, column and byte are counted from 1, and the cell is kept as it is.
            Engine::Log::Error("{0}: row {1}, column {2}: the text is not UTF-8 (byte {3})",
                               sourcePath.string(), line, column + 1, bad + 1);
        }
    }
}

void RemoveComments(DataTable& table) {
    if (table.RowsCount() <= 1) {
        return;
    }
    // Going from the bottom up keeps the positions of rows still to be visited unchanged by a
    // removal. Rows go before columns because removing a commented first column would take away
    // the cells that mark comment rows.
    for (int i = table.RowsCount() - 1; i >= 1; --i) {
        const DataCell* first = table.GetRow(i)->GetCell(0);
        if (first != nullptr && first->IsComment()) {
            table.RemoveRowAt(i);
        }
    }
    // The index is looked up again after each removal because later cells move left. With a first
    // row of id, #a, #b, value, column 1 is removed twice and then the search gives -1.
    for (int column = table.GetRow(0)->GetCommentCellIndex(); column >= 0;
         column = table.GetRow(0)->GetCommentCellIndex()) {
        for (int i = 0; i < table.RowsCount(); ++i) {
            table.GetRow(i)->RemoveCellAt(column);
        }
    }
}

}  // namespace

std::unique_ptr<DataTable> CSVReader::ParseTable(const std::string& name, const std::string& text,
                                                 const std::filesystem::path& sourcePath,
                                                 char valuesSeparator) {
    auto table = std::make_unique<DataTable>(name, sourcePath);
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        auto cells = SplitLine(line, valuesSeparator);
        CheckUtf8(cells, sourcePath, lineNumber);
        table->AddRow(std::make_unique<DataRow>(std::move(cells)));
    }
    RemoveComments(*table);
    return table;
}

std::unique_ptr<Workbook> CSVReader::ParseCSV(const std::string& workbookName,
                                              const std::vector<std::filesystem::path>& files,
                                              char valuesSeparator) {
    auto book = std::make_unique<Workbook>(workbookName);
    for (const auto& file : files) {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) {
            Engine::Log::Error("Can't read sheet file \"{0}\"", file.string());
            // An unreadable file is skipped, so the workbook can hold fewer tables than files were
            // given.
            continue;
        }
        std::ostringstream text;
        text << stream.rdbuf();
        book->AddTable(ParseTable(file.stem().string(), text.str(), file, valuesSeparator));
    }
    return book;
}

}  // namespace SheetParse
