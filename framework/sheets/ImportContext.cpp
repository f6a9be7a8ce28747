/*
 * Formats error locations and keeps the error count and key table that one import shares;
 * strict-only errors pass through Error, so both kinds land in one count.
 */
#include "framework/sheets/ImportContext.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace SheetParse {

std::string CellLocation::ToString() const {
    std::string text = Engine::Format("{0}: row {1}", File.string(), Line);
    // Column 0 marks a location without a cell, so its number is left out.
    if (Column > 0) {
        text += Engine::Format(", column {0}", Column);
    }
    if (!ColumnName.empty()) {
        text += Engine::Format(" ({0})", ColumnName);
    }
    return text;
}

void ImportContext::Error(const CellLocation* location, const std::string& message) {
    ++_errorCount;
    if (location != nullptr) {
        Engine::Log::Error("{0}: {1}", location->ToString(), message);
    } else {
        Engine::Log::Error("{0}", message);
    }
}

void ImportContext::StrictError(const CellLocation* location, const std::string& message) {
    if (_strict) {
        Error(location, message);
    }
}

bool ImportContext::RegisterKey(std::type_index recordType, const std::string& key,
                                const CellLocation& location, CellLocation& firstSeen) {
    // emplace leaves an existing entry alone, so a third duplicate is still reported against the
    // first location, not the second.
    const auto [it, inserted] = _keys.emplace(std::make_pair(recordType, key), location);
    if (!inserted) {
        firstSeen = it->second;
    }
    return inserted;
}

}  // namespace SheetParse
