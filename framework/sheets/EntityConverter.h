#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/TypeName.h"
#include "framework/sheets/ImportContext.h"

namespace SheetParse {

// Turns the text of a sheet cell into a value of a field's type.
// - text: as it is; an empty cell is the type's default (an enumeration's member named "none" in any
//   letter case when it has one);
// - booleans: "true"/"false" in any letter case; enumerations: a member name in any letter case, an
//   integer, or names joined by commas (combined bit by bit);
// - numbers: "," is read as the decimal point and spaces (also no-break spaces) are dropped ("1,5" is
//   1.5, "1 000" is 1000); an integer field reads an integer text exactly and rounds any other number to
//   the nearest integer, halves to even (2.5 gives 2, 3.5 gives 4);
// - a record: its fields in declaration order separated by ":" ("Wood:30"); a list field inside it is
//   written in brackets ("[Wood:20, Stone:10]") and a record inside it in parentheses;
// - an in-cell list: pieces separated by ";" or "," outside brackets and parentheses, one leading space of
//   a piece dropped.
class EntityConverter {
public:
    static constexpr std::string_view NONE = "none";
    static constexpr std::string_view EXP = "E+";

    // Converts or explains why not (error holds the reason).
    template <class T>
    static bool TryConvert(std::string_view text, T& out, std::string& error);

    // Converts; on failure reports "Cant convert {0} to {1}, returning default value ({2})" and returns the
    // default value.
    template <class T>
    static T Convert(std::string_view text, ImportContext& context, const CellLocation* location);

    // The pieces of an in-cell list; an empty text is an empty list.
    static std::vector<std::string> SplitList(std::string_view text);
    // The field texts of a record written in a cell.
    static std::vector<std::string> SplitRecord(std::string_view text);

    static bool ParseDouble(std::string_view text, double& value);
    // True when the (normalised) text is a whole number written without a point or an exponent.
    static bool ParseInteger(std::string_view text, long long& value);
    static std::string Trim(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);

    template <class T>
    static std::string DefaultText();

private:
    static std::string StripEnclosing(std::string_view text, char open, char close);
};

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

template <class T>
std::string EntityConverter::DefaultText() {
    const T value{};
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (Engine::NamedEnum<T>) {
        return Engine::EnumName(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Engine::ToText(value);
    } else {
        return Engine::ToJson(value).dump();
    }
}

template <class T>
bool EntityConverter::TryConvert(std::string_view text, T& out, std::string& error) {
    if constexpr (std::is_same_v<T, std::string>) {
        out = std::string(text);
        return true;
    } else {
        if (text.empty()) {
            out = T{};
            if constexpr (Engine::NamedEnum<T>) {
                for (const auto& entry : Engine::EnumEntries<T>()) {
                    if (EqualsIgnoreCase(entry.Name, NONE)) {
                        out = entry.Value;
                        break;
                    }
                }
            }
            return true;
        }
        if constexpr (std::is_same_v<T, bool>) {
            const std::string trimmed = Trim(text);
            if (EqualsIgnoreCase(trimmed, "true") || EqualsIgnoreCase(trimmed, "false")) {
                out = EqualsIgnoreCase(trimmed, "true");
                return true;
            }
            error = "not a boolean";
            return false;
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            U bits = 0;
            size_t start = 0;
            while (start <= text.size()) {
                size_t stop = text.find(',', start);
                if (stop == std::string_view::npos) {
                    stop = text.size();
                }
                const std::string name = Trim(text.substr(start, stop - start));
                bool found = false;
                for (const auto& entry : Engine::EnumEntries<T>()) {
                    if (EqualsIgnoreCase(entry.Name, name)) {
                        bits = static_cast<U>(bits | static_cast<U>(entry.Value));
                        found = true;
                        break;
                    }
                }
                long long number = 0;
                if (!found && ParseInteger(name, number) &&
                    number >= static_cast<long long>(std::numeric_limits<U>::min()) &&
                    number <= static_cast<long long>(std::numeric_limits<U>::max())) {
                    bits = static_cast<U>(bits | static_cast<U>(number));
                    found = true;
                }
                if (!found) {
                    error = "no member named " + name;
                    return false;
                }
                start = stop + 1;
            }
            out = static_cast<T>(bits);
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            long long whole = 0;
            if (!ParseInteger(text, whole)) {
                double number = 0;
                if (!ParseDouble(text, number)) {
                    error = "not a number";
                    return false;
                }
                const double rounded = std::nearbyint(number);
                if (!(rounded >= static_cast<double>(std::numeric_limits<long long>::min()) &&
                      rounded <= static_cast<double>(std::numeric_limits<long long>::max()))) {
                    error = "out of range";
                    return false;
                }
                whole = static_cast<long long>(rounded);
            }
            if (whole < static_cast<long long>(std::numeric_limits<T>::min()) ||
                whole > static_cast<long long>(std::numeric_limits<T>::max())) {
                error = "out of range";
                return false;
            }
            out = static_cast<T>(whole);
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            double number = 0;
            if (!ParseDouble(text, number)) {
                error = "not a number";
                return false;
            }
            if (std::isfinite(number) &&
                std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
                error = "out of range";
                return false;
            }
            out = static_cast<T>(number);
            return true;
        } else if constexpr (IsList<T>::value) {
            T list;
            for (const auto& piece : SplitList(StripEnclosing(text, '[', ']'))) {
                typename T::value_type element{};
                if (!TryConvert(piece, element, error)) {
                    return false;
                }
                list.push_back(std::move(element));
            }
            out = std::move(list);
            return true;
        } else if constexpr (Engine::Described<T>) {
            const auto pieces = SplitRecord(StripEnclosing(text, '(', ')'));
            if (pieces.size() > Engine::FieldCount<T>()) {
                error = Engine::Format("{0} parts for a record of {1} fields", pieces.size(),
                                       Engine::FieldCount<T>());
                return false;
            }
            T record{};
            size_t index = 0;
            bool ok = true;
            Engine::ForEachField(record, [&](std::string_view name, auto& member) {
                if (!ok || index >= pieces.size()) {
                    return;
                }
                if (!TryConvert(pieces[index], member, error)) {
                    error = std::string(name) + ": " + error;
                    ok = false;
                }
                ++index;
            });
            if (ok) {
                out = std::move(record);
            }
            return ok;
        } else {
            static_assert(sizeof(T) == 0, "no sheet form for this type");
        }
    }
}

template <class T>
T EntityConverter::Convert(std::string_view text, ImportContext& context, const CellLocation* location) {
    T value{};
    std::string error;
    if (TryConvert(text, value, error)) {
        return value;
    }
    context.Error(location, Engine::Format("Cant convert {0} to {1}, returning default value ({2}): {3}",
                                           text, Engine::ShortTypeName<T>(), DefaultText<T>(), error));
    return T{};
}

}  // namespace SheetParse
