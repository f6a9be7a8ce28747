/*
 * Expands a base JSON tree into one tree for each non-blank row of a tab-separated table. Expand
 * collects the base's placeholders, reads the header and requires the two to match before it
 * touches a row. Each row then becomes a map from column to cell, which Substitute applies to a
 * copy of the base. The order matters: Substitute looks cells up without testing the result and
 * relies on the earlier checks. The first error throws, so no partial list is returned.
 */
#include "tools/lib/TemplateVariants.h"

#include <algorithm>
#include <map>
#include <set>

#include "framework/sheets/CSVReader.h"

namespace Frontier {
namespace {

using Engine::Json;
// One variant's cells by column name.
using Cells = std::map<std::string, std::string, std::less<>>;

[[noreturn]] void Fail(const std::string& where, const std::string& message) {
    throw Engine::DataError(where + ": " + message);
}

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Calls found(begin, length, name) for every "{name}" in the text.
template <typename Found>
void ForEachPlaceholder(const std::string& text, Found found) {
    // The search resumes one character after the opening brace, not after the closing one, so in
    // "{{size}" the first brace is passed over and {size} is still found.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        size_t end = open + 1;
        while (end < text.size() && IsNameCharacter(text[end])) {
            ++end;
        }
        // Braces that hold nothing, another character or no end are ordinary text: "{}" and "{a
        // b}" are not reported.
        if (end > open + 1 && end < text.size() && text[end] == '}') {
            found(open, end + 1 - open, text.substr(open + 1, end - open - 1));
        }
    }
}

// Walks string values in objects and arrays at any depth. Object keys are not visited, here or in
// Substitute, so a placeholder in a key stays as written.
void CollectPlaceholders(const Json& node, std::set<std::string, std::less<>>& names) {
    if (node.is_string()) {
        ForEachPlaceholder(node.get<std::string>(),
                           [&](size_t, size_t, const std::string& name) { names.insert(name); });
    } else if (node.is_structured()) {
        for (const auto& child : node) {
            CollectPlaceholders(child, names);
        }
    }
}

// A cell is JSON when it reads as JSON ("2", "[0, 0, 90]", "true"), otherwise text ("Cylinder").
Json CellValue(const std::string& cell) {
    Json value = Json::parse(cell, nullptr, false);
    return value.is_discarded() ? Json(cell) : value;
}

// Numbers, booleans and null come back unchanged; strings are filled in. With the cell "2" for
// size, "{size}" becomes the number 2 while "box {size}" becomes the text "box 2".
Json Substitute(const Json& node, const Cells& cells) {
    if (node.is_string()) {
        std::string text = node.get<std::string>();
        std::string whole;
        ForEachPlaceholder(text, [&](size_t begin, size_t length, const std::string& name) {
            if (begin == 0 && length == text.size()) {
                whole = name;
            }
        });
        if (!whole.empty()) {
            return CellValue(cells.find(whole)->second);
        }
        std::string result;
        size_t copied = 0;
        ForEachPlaceholder(text, [&](size_t begin, size_t length, const std::string& name) {
            // Copies the text since the last placeholder, then the cell. For "a{n}b" the match
            // starts at 1 with length 3, so "a" and the cell are added, copied moves to 4 and the
            // return adds "b". Cell text is not scanned again, so braces in it stay.
            result += text.substr(copied, begin - copied) + cells.find(name)->second;
            copied = begin + length;
        });
        return result + text.substr(copied);
    }
    if (!node.is_structured()) {
        return node;
    }
    Json copy = node;
    for (auto& child : copy) {
        child = Substitute(child, cells);
    }
    return copy;
}

std::vector<std::string> ReadHeader(const SheetParse::DataTable& table, const std::string& file) {
    if (table.RowsCount() == 0) {
        Fail(file, "no header line");
    }
    std::vector<std::string> header;
    const SheetParse::DataRow& row = *table.GetRow(0);
    for (int i = 0; i < row.CellsCount(); ++i) {
        const std::string& column = row.GetCell(i)->RawData();
        // A second column of the same name would overwrite the first in the row's map.
        if (std::find(header.begin(), header.end(), column) != header.end()) {
            Fail(file + ":1", "column \"" + column + "\" appears twice");
        }
        header.push_back(column);
    }
    if (std::find(header.begin(), header.end(), TemplateVariants::NAME_COLUMN) == header.end()) {
        Fail(file + ":1", std::string("no \"") + TemplateVariants::NAME_COLUMN + "\" column");
    }
    return header;
}

bool IsBlank(const SheetParse::DataRow& row) {
    for (int i = 0; i < row.CellsCount(); ++i) {
        if (!row.GetCell(i)->IsBlank()) {
            return false;
        }
    }
    return true;
}

void CheckColumnsMatchPlaceholders(const std::vector<std::string>& header,
                                   const std::set<std::string, std::less<>>& placeholders,
                                   const std::string& baseFile, const std::string& tableFile) {
    for (const auto& name : placeholders) {
        if (std::find(header.begin(), header.end(), name) == header.end()) {
            Fail(baseFile, "placeholder {" + name + "} has no column in " + tableFile);
        }
    }
    for (const auto& column : header) {
        // The name column is exempt because it names the variant; the base may still use {name},
        // which is filled like any other column.
        if (column != TemplateVariants::NAME_COLUMN && !placeholders.contains(column)) {
            Fail(tableFile + ":1", "column \"" + column + "\" is used nowhere in " + baseFile);
        }
    }
}

}  // namespace

std::vector<TemplateVariants::Variant> TemplateVariants::Expand(std::string_view baseText,
                                                                const std::string& baseFile,
                                                                const std::string& tableText,
                                                                const std::string& tableFile) {
    const Json base = Json::parse(baseText, nullptr, false);
    if (base.is_discarded() || !base.is_object()) {
        Fail(baseFile, "not a JSON object");
    }
    std::set<std::string, std::less<>> placeholders;
    CollectPlaceholders(base, placeholders);

    const auto table = SheetParse::CSVReader::ParseTable(tableFile, tableText, tableFile, '\t');
    const std::vector<std::string> header = ReadHeader(*table, tableFile);
    CheckColumnsMatchPlaceholders(header, placeholders, baseFile, tableFile);

    std::vector<Variant> variants;
    for (int r = 1; r < table->RowsCount(); ++r) {
        const SheetParse::DataRow& row = *table->GetRow(r);
        if (IsBlank(row)) {
            continue;
        }
        const std::string where = tableFile + ":" + std::to_string(row.Index() + 1);
        // The loop below reads one cell for each header column, so a short row must stop here; a
        // long one would lose its extra cells.
        if (row.CellsCount() != static_cast<int>(header.size())) {
            Fail(where, std::to_string(row.CellsCount()) + " cells, the header has " +
                            std::to_string(header.size()));
        }
        Cells cells;
        for (size_t c = 0; c < header.size(); ++c) {
            cells[header[c]] = row.GetCell(static_cast<int>(c))->RawData();
        }
        const std::string& name = cells[NAME_COLUMN];
        // The name becomes a file name, so separators are refused, and a leading dot rules out
        // ".." as well.
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.starts_with(".")) {
            Fail(where, "\"" + name + "\" is no template file name");
        }
        for (const auto& variant : variants) {
            if (variant.Name == name) {
                Fail(where, "variant \"" + name + "\" appears twice");
            }
        }
        variants.push_back({name, Substitute(base, cells)});
    }
    return variants;
}

}  // namespace Frontier
