#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Json.h"
#include "framework/sheets/ConstantsPair.h"
#include "framework/sheets/EntityConverter.h"
#include "framework/sheets/IParsable.h"
#include "framework/sheets/ImportContext.h"
#include "framework/sheets/TableAttributes.h"
#include "framework/sheets/Workbook.h"

namespace SheetParse {

// What a record may declare for the import:
//   static constexpr std::string_view TABLE_SHEET_NAME = "Constants";  its key/value constants sheet
//   static constexpr FieldSheetOptions SheetOptions(std::string_view field);  per-field options
//   static constexpr std::string_view SHEET_KEY = "UnitType";  the field the game looks records up by
//   std::vector<std::string> SheetKeys() const;  the lookup keys when they are not one field's value
//   static constexpr bool SKIP_TABLE = true;  fields of this type are not imported
template <class T>
concept HasTableSheetName = requires {
    T::TABLE_SHEET_NAME;
};
template <class T>
concept HasSheetOptions = requires(std::string_view name) {
    T::SheetOptions(name);
};
template <class T>
concept HasSheetKey = requires {
    T::SHEET_KEY;
};
template <class T>
concept HasSheetKeys = requires(const T& t) {
    { t.SheetKeys() } -> std::convertible_to<std::vector<std::string>>;
};
template <class T>
concept SkipsTable = requires {
    T::SKIP_TABLE;
}
&&T::SKIP_TABLE;
// A small record that is one value (a colour) and is written in one cell like a number:
//   static constexpr bool SHEET_VALUE = true;
template <class T>
concept IsSheetValue = requires {
    T::SHEET_VALUE;
}
&&T::SHEET_VALUE;

template <class T>
constexpr FieldSheetOptions SheetOptionsOf(std::string_view field) {
    if constexpr (HasSheetOptions<T>) {
        return T::SheetOptions(field);
    } else {
        return {};
    }
}

// A field read from a constants sheet: a number, flag, text, enumeration or one-cell record. Lists and
// other records are filled from sheets of their own.
template <class M>
constexpr bool IsConstantField() {
    if constexpr (IsList<M>::value) {
        return false;
    } else if constexpr (Engine::Described<M>) {
        return IsSheetValue<M>;
    } else {
        return true;
    }
}

// Fills a target's fields from the sheets of a workbook by name, through the target's field list:
// - a list field from the sheet named like the field (or the one its options name): a list of numbers
//   from a values sheet, a list of records one row per record;
// - a record field from the sheet named like it, read as that record's key/value constants sheet, and
//   recursively for its own lists and records;
// - the target's own constants from its TABLE_SHEET_NAME sheet, one "key, value" row per field.
// Returns the number of sheets used; a target that used two or more and is IParsable is finished with
// OnParsed.
class ValuesImporter {
public:
    template <Engine::Described T>
    static int Import(T& target, const Workbook& book, ImportContext& context);

    // The records of a sheet, one per row after the header whose first cell is neither blank nor a
    // comment. The header names the fields; when one is missing the cells are read in field order.
    template <Engine::Described E>
    static std::vector<E> GetEntityListFromSheet(const DataTable& sheet, ImportContext& context);

    // The values of a "key, value" sheet in row order, with a leading 0 when the first key is not 0.
    static std::vector<float> GetValuesFromSheet(const DataTable& sheet, ImportContext& context);

    // Sets the constant field of that name from the text; false when the record has no such field.
    template <Engine::Described T>
    static bool ApplyValuesToObject(T& target, std::string_view name, std::string_view text,
                                    ImportContext& context, const CellLocation* location);

    // Applies a constants sheet to a target.
    template <Engine::Described T>
    static void ApplyConstants(T& target, const DataTable& sheet, ImportContext& context);

    static CellLocation LocationOf(const DataTable& sheet, const DataRow& row, const DataCell* cell,
                                   std::string columnName);

private:
    struct Column {
        std::string Name;
        const DataCell* Header;
    };

    template <Engine::Described E>
    static E CreateEntityFromRow(const DataTable& sheet, const DataRow& row,
                                 const std::vector<Column>& columns, ImportContext& context);

    template <Engine::Described E>
    static void ReportUnknownColumns(const DataTable& sheet, const std::vector<Column>& columns,
                                     ImportContext& context);

    template <Engine::Described E>
    static void CheckKeys(const E& record, const DataTable& sheet, const DataRow& row,
                          const std::vector<Column>& columns, ImportContext& context);
};

template <Engine::Described T>
int ValuesImporter::Import(T& target, const Workbook& book, ImportContext& context) {
    int count = 0;
    Engine::ForEachField(target, [&](std::string_view name, auto& member) {
        using M = std::decay_t<decltype(member)>;
        if constexpr (IsConstantField<M>()) {
            return;
        } else if constexpr (SkipsTable<M>) {
            return;
        } else {
            const FieldSheetOptions options = SheetOptionsOf<T>(name);
            const DataTable* sheet = book.GetTable(name);
            if (sheet == nullptr && !options.TableSheetName.empty()) {
                sheet = book.GetTable(options.TableSheetName);
            }
            if constexpr (IsList<M>::value) {
                using E = typename M::value_type;
                if (sheet == nullptr) {
                    context.StrictError(
                        nullptr, Engine::Format("{0}: missing sheet \"{1}\" for {2}.{1}", book.Name(), name,
                                                Engine::ShortTypeName<T>()));
                    return;
                }
                if constexpr (std::is_same_v<E, float> || std::is_same_v<E, int>) {
                    M values;
                    for (const float value : GetValuesFromSheet(*sheet, context)) {
                        values.push_back(static_cast<E>(value));
                    }
                    member = std::move(values);
                    ++count;
                } else if constexpr (Engine::Described<E>) {
                    member = GetEntityListFromSheet<E>(*sheet, context);
                    ++count;
                }
            } else {
                int used = 0;
                if (sheet != nullptr) {
                    ApplyConstants(member, *sheet, context);
                    ++used;
                }
                used += Import(member, book, context);
                if (used == 0) {
                    context.StrictError(
                        nullptr, Engine::Format("{0}: missing sheet \"{1}\" for {2}.{1}", book.Name(), name,
                                                Engine::ShortTypeName<T>()));
                }
                count += used;
            }
        }
    });
    if constexpr (HasTableSheetName<T>) {
        if (const DataTable* constants = book.GetTable(T::TABLE_SHEET_NAME)) {
            ApplyConstants(target, *constants, context);
            ++count;
        } else {
            context.StrictError(
                nullptr, Engine::Format("{0}: missing sheet \"{1}\" for the constants of {2}", book.Name(),
                                        T::TABLE_SHEET_NAME, Engine::ShortTypeName<T>()));
        }
    }
    if constexpr (std::is_base_of_v<IParsable, T>) {
        if (count >= 2) {
            target.OnParsed();
        }
    }
    return count;
}

template <Engine::Described T>
bool ValuesImporter::ApplyValuesToObject(T& target, std::string_view name, std::string_view text,
                                         ImportContext& context, const CellLocation* location) {
    bool found = false;
    Engine::ForEachField(target, [&](std::string_view field, auto& member) {
        using M = std::decay_t<decltype(member)>;
        if constexpr (IsConstantField<M>()) {
            if (!found && field == name) {
                member = EntityConverter::Convert<M>(text, context, location);
                found = true;
            }
        }
    });
    return found;
}

template <Engine::Described T>
void ValuesImporter::ApplyConstants(T& target, const DataTable& sheet, ImportContext& context) {
    std::vector<std::string> seen;
    // One "key, value" row per constant; the rows are read in place so messages can name them.
    for (int i = 1; i < sheet.RowsCount(); ++i) {
        const DataRow& row = *sheet.GetRow(i);
        const DataCell* keyCell = row.GetCell(0);
        if (keyCell == nullptr || keyCell->IsBlank() || keyCell->IsComment()) {
            continue;
        }
        const DataCell* valueCell = row.GetCell(1);
        const std::string key = keyCell->StringValue();
        const CellLocation location = LocationOf(sheet, row, valueCell ? valueCell : keyCell, key);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
            context.StrictError(&location, Engine::Format("duplicate constant {0}", key));
        }
        seen.push_back(key);
        const std::string value = valueCell ? valueCell->StringValue() : std::string();
        if (!ApplyValuesToObject(target, key, value, context, &location)) {
            context.StrictError(&location,
                                Engine::Format("{0} has no constant {1}", Engine::ShortTypeName<T>(), key));
        }
    }
    if (context.Strict()) {
        Engine::ForEachField(target, [&](std::string_view field, auto& member) {
            using M = std::decay_t<decltype(member)>;
            if constexpr (IsConstantField<M>()) {
                if (std::find(seen.begin(), seen.end(), field) == seen.end()) {
                    context.Error(nullptr, Engine::Format("{0}: missing constant {1}",
                                                          sheet.SourcePath().string(), field));
                }
            }
        });
    }
}

template <Engine::Described E>
std::vector<E> ValuesImporter::GetEntityListFromSheet(const DataTable& sheet, ImportContext& context) {
    std::vector<E> records;
    const DataRow* header = sheet.GetRow(0);
    if (header == nullptr) {
        context.StrictError(nullptr, Engine::Format("{0}: empty sheet", sheet.SourcePath().string()));
        return records;
    }
    std::vector<Column> columns;
    for (int i = 0; i < header->CellsCount(); ++i) {
        const DataCell* cell = header->GetCell(i);
        if (cell->IsBlank() || cell->IsComment()) {
            break;
        }
        columns.push_back({cell->StringValue(), cell});
    }
    // With a field missing from the header, the cells are read in field order.
    bool positional = false;
    E probe{};
    Engine::ForEachField(probe, [&](std::string_view field, auto&) {
        const bool present =
            std::any_of(columns.begin(), columns.end(), [&](const Column& c) { return c.Name == field; });
        if (!present && !positional) {
            positional = true;
            const CellLocation location = LocationOf(sheet, *header, nullptr, std::string(field));
            context.StrictError(
                &location, Engine::Format("missing column {0} of {1}", field, Engine::ShortTypeName<E>()));
        }
    });
    if (!positional) {
        ReportUnknownColumns<E>(sheet, columns, context);
    } else {
        columns.clear();
        Engine::ForEachField(probe, [&](std::string_view field, auto&) {
            columns.push_back({std::string(field), nullptr});
        });
    }
    for (int i = 1; i < sheet.RowsCount(); ++i) {
        const DataRow& row = *sheet.GetRow(i);
        const DataCell* first = row.GetCell(0);
        if (first == nullptr || first->IsBlank() || first->IsComment()) {
            continue;
        }
        records.push_back(CreateEntityFromRow<E>(sheet, row, columns, context));
        CheckKeys(records.back(), sheet, row, columns, context);
    }
    return records;
}

template <Engine::Described E>
E ValuesImporter::CreateEntityFromRow(const DataTable& sheet, const DataRow& row,
                                      const std::vector<Column>& columns, ImportContext& context) {
    E record{};
    int c = 0;
    for (size_t h = 0; h < columns.size(); ++h) {
        const Column& column = columns[h];
        bool found = false;
        Engine::ForEachField(record, [&](std::string_view field, auto& member) {
            using M = std::decay_t<decltype(member)>;
            if (found || field != column.Name) {
                return;
            }
            found = true;
            const FieldSheetOptions options = SheetOptionsOf<E>(field);
            if (options.SkipTableValue) {
                return;
            }
            const DataCell* cell = row.GetCell(c);
            const CellLocation location = LocationOf(sheet, row, cell, column.Name);
            const std::string text = cell ? cell->StringValue() : std::string();
            if constexpr (IsList<M>::value) {
                using Element = typename M::value_type;
                M list;
                if (options.RepetitiveCount > 0) {
                    if (options.InsertDefault) {
                        list.push_back(EntityConverter::Convert<Element>("", context, &location));
                    }
                    const int end = std::min(c + options.RepetitiveCount, row.CellsCount());
                    for (; c < end; ++c) {
                        const DataCell* piece = row.GetCell(c);
                        const CellLocation pieceLocation = LocationOf(sheet, row, piece, column.Name);
                        list.push_back(
                            EntityConverter::Convert<Element>(piece->StringValue(), context, &pieceLocation));
                    }
                } else {
                    for (const auto& piece : EntityConverter::SplitList(text)) {
                        list.push_back(EntityConverter::Convert<Element>(piece, context, &location));
                    }
                    ++c;
                }
                member = std::move(list);
            } else {
                member = EntityConverter::Convert<M>(text, context, &location);
                ++c;
            }
        });
    }
    return record;
}

template <Engine::Described E>
void ValuesImporter::ReportUnknownColumns(const DataTable& sheet, const std::vector<Column>& columns,
                                          ImportContext& context) {
    // Walks the header as a row is read: a column that names no field takes no cell and so shifts every
    // later field one cell to the left, unless its cell was already taken by a field that reads several.
    int cursor = 0;
    E probe{};
    for (size_t h = 0; h < columns.size(); ++h) {
        bool found = false;
        Engine::ForEachField(probe, [&](std::string_view field, auto&) {
            if (found || field != columns[h].Name) {
                return;
            }
            found = true;
            const FieldSheetOptions options = SheetOptionsOf<E>(field);
            cursor += options.SkipTableValue ? 0 : std::max(1, options.RepetitiveCount);
        });
        if (!found && static_cast<int>(h) >= cursor) {
            const CellLocation location =
                LocationOf(sheet, *sheet.GetRow(0), columns[h].Header, columns[h].Name);
            context.StrictError(&location, Engine::Format("column {0} names no field of {1}", columns[h].Name,
                                                          Engine::ShortTypeName<E>()));
        }
    }
}

template <Engine::Described E>
void ValuesImporter::CheckKeys(const E& record, const DataTable& sheet, const DataRow& row,
                               const std::vector<Column>& columns, ImportContext& context) {
    if (!context.Strict()) {
        return;
    }
    std::vector<std::string> keys;
    std::string keyField;
    if constexpr (HasSheetKey<E>) {
        keyField = std::string(E::SHEET_KEY);
    }
    if constexpr (HasSheetKeys<E>) {
        keys = record.SheetKeys();
    } else if constexpr (HasSheetKey<E>) {
        Engine::ForEachField(record, [&](std::string_view field, const auto& member) {
            if (field == E::SHEET_KEY) {
                keys.push_back(Engine::ToJson(member).dump());
            }
        });
    } else {
        return;
    }
    // The key's cell: its column's position among the header names.
    const DataCell* cell = nullptr;
    for (size_t h = 0; h < columns.size(); ++h) {
        if (columns[h].Name == keyField) {
            cell = row.GetCell(static_cast<int>(h));
        }
    }
    const CellLocation location = LocationOf(sheet, row, cell, keyField);
    for (const auto& key : keys) {
        CellLocation first;
        if (!context.RegisterKey(std::type_index(typeid(E)), key, location, first)) {
            context.Error(&location,
                          Engine::Format("duplicate key {0} of {1} (first at row {2} of {3}); the game "
                                         "reads only the first",
                                         key, Engine::ShortTypeName<E>(), first.Line, first.File.string()));
        }
    }
}

}  // namespace SheetParse
