#include "framework/sheets/CSVReader.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace SheetParse {

namespace {

std::vector<std::string> SplitLine(const std::string& line, char separator) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        const size_t stop = line.find(separator, start);
        if (stop == std::string::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, stop - start));
        start = stop + 1;
    }
}

void RemoveComments(DataTable& table) {
    if (table.RowsCount() <= 1) {
        return;
    }
    for (int i = table.RowsCount() - 1; i >= 1; --i) {
        const DataCell* first = table.GetRow(i)->GetCell(0);
        if (first != nullptr && first->IsComment()) {
            table.RemoveRowAt(i);
        }
    }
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
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        table->AddRow(std::make_unique<DataRow>(SplitLine(line, valuesSeparator)));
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
            continue;
        }
        std::ostringstream text;
        text << stream.rdbuf();
        book->AddTable(ParseTable(file.stem().string(), text.str(), file, valuesSeparator));
    }
    return book;
}

}  // namespace SheetParse
