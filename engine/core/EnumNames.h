#pragma once

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

template <class E>
struct EnumEntry {
    E Value;
    std::string_view Name;
};

// Declares the name table of an enumeration, next to the enumeration (found by argument-dependent lookup):
//   enum class PointType { None = 0, Tower = 1 };
//   FRONTIER_ENUM(PointType, {PointType::None, "None"}, {PointType::Tower, "Tower"})
// The one table serves JSON, the sheet import, localization tokens and logs.
#define FRONTIER_ENUM(E, ...)                                        \
    [[maybe_unused]] inline constexpr auto FrontierEnumNames(E) {    \
        return std::to_array<::Engine::EnumEntry<E>>({__VA_ARGS__}); \
    }                                                                \
    [[maybe_unused]] inline constexpr bool FrontierEnumIsFlags(E) {  \
        return false;                                                \
    }

// The same for a set of bit flags: names combine as "A, B", and parsing accepts "A, B" and "A|B".
#define FRONTIER_FLAGS_ENUM(E, ...)                                  \
    [[maybe_unused]] inline constexpr auto FrontierEnumNames(E) {    \
        return std::to_array<::Engine::EnumEntry<E>>({__VA_ARGS__}); \
    }                                                                \
    [[maybe_unused]] inline constexpr bool FrontierEnumIsFlags(E) {  \
        return true;                                                 \
    }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    FrontierEnumNames(e);
};

template <NamedEnum E>
constexpr auto EnumEntries() {
    return FrontierEnumNames(E{});
}

template <NamedEnum E>
constexpr bool EnumIsFlags() {
    return FrontierEnumIsFlags(E{});
}

template <class E>
constexpr long long EnumToInteger(E value) {
    return static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
}

// The name of a value; a value outside the table is written as its integer, so nothing is lost.
template <NamedEnum E>
std::string EnumName(E value) {
    constexpr auto entries = EnumEntries<E>();
    for (const auto& entry : entries) {
        if (entry.Value == value) {
            return std::string(entry.Name);
        }
    }
    if constexpr (EnumIsFlags<E>()) {
        using U = std::underlying_type_t<E>;
        U rest = static_cast<U>(value);
        std::string text;
        for (const auto& entry : entries) {
            const U bits = static_cast<U>(entry.Value);
            if (bits != 0 && (rest & bits) == bits) {
                if (!text.empty()) {
                    text += ", ";
                }
                text += entry.Name;
                rest = static_cast<U>(rest & ~bits);
            }
        }
        if (rest == 0 && !text.empty()) {
            return text;
        }
    }
    return std::to_string(EnumToInteger(value));
}

namespace Detail {
inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

template <NamedEnum E>
bool ParseSingle(std::string_view text, E& out) {
    text = Trim(text);
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.Name == text) {
            out = entry.Value;
            return true;
        }
    }
    long long number = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (!text.empty() && result.ec == std::errc() && result.ptr == end) {
        out = static_cast<E>(static_cast<std::underlying_type_t<E>>(number));
        return true;
    }
    return false;
}
}  // namespace Detail

// Parses a name or an integer (flags: names joined by ',' or '|'). Returns false and leaves out as it was
// when the text names no value.
template <NamedEnum E>
bool EnumParse(std::string_view text, E& out) {
    if constexpr (EnumIsFlags<E>()) {
        using U = std::underlying_type_t<E>;
        U bits = 0;
        size_t start = 0;
        while (start <= text.size()) {
            size_t stop = text.find_first_of(",|", start);
            if (stop == std::string_view::npos) {
                stop = text.size();
            }
            E part{};
            if (!Detail::ParseSingle(text.substr(start, stop - start), part)) {
                return false;
            }
            bits = static_cast<U>(bits | static_cast<U>(part));
            start = stop + 1;
        }
        out = static_cast<E>(bits);
        return true;
    } else {
        return Detail::ParseSingle(text, out);
    }
}

}  // namespace Engine
