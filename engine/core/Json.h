#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/TypeName.h"

namespace Engine {

// Keys keep their declaration order, as the saved game and the assets expect.
using Json = nlohmann::ordered_json;

// Raised when data does not have the shape its record expects (a text where a number belongs, ...).
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Hooks a record may define: OnBeforeSerialize() runs before its fields are written, OnAfterDeserialize()
// after they are read. They may change the record, so writing calls them on a record passed as const.
template <class T>
concept HasBeforeSerialize = requires(T& t) {
    t.OnBeforeSerialize();
};
template <class T>
concept HasAfterDeserialize = requires(T& t) {
    t.OnAfterDeserialize();
};

// A type may take over its own JSON form by defining, next to it (found by argument-dependent lookup):
//   Json WriteJson(const T&);  void ReadJson(const Json&, T&);
template <class T>
concept CustomJson = requires(const T& t, T& m, const Json& j) {
    { WriteJson(t) } -> std::convertible_to<Json>;
    ReadJson(j, m);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
// Vectors and quaternions are arrays of their components: [x, y, z] and [x, y, z, w].
template <class T>
struct IsGlmVector : std::false_type {};
template <glm::length_t L, class T, glm::qualifier Q>
struct IsGlmVector<glm::vec<L, T, Q>> : std::true_type {};
template <class T>
struct IsGlmQuat : std::false_type {};
template <class T, glm::qualifier Q>
struct IsGlmQuat<glm::qua<T, Q>> : std::true_type {};

// A float written as the shortest decimal that reads back to the same float ("0.1", not
// "0.10000000149011612"), so saved files stay readable. A value that is not finite (an overflow in play)
// is written as the nearest finite one (NaN as 0): JSON has no infinity, and the "null" written instead
// would make the whole saved game unreadable.
inline double FloatForJson(float value) {
    if (!std::isfinite(value)) {
        value = std::isnan(value) ? 0.0f : std::copysign(std::numeric_limits<float>::max(), value);
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::stod(std::string(buffer, result.ptr));
}

// The same for a double.
inline double FiniteForJson(double value) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? 0.0 : std::copysign(std::numeric_limits<double>::max(), value);
    }
    return value;
}

template <class T>
Json ToJson(const T& value);
template <class T>
void FromJson(const Json& json, T& value);

template <class T>
Json ToJson(const T& value) {
    if constexpr (CustomJson<T>) {
        return WriteJson(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, double> ||
                         std::is_same_v<T, std::string>) {
        if constexpr (std::is_same_v<T, double>) {
            return Json(FiniteForJson(value));
        }
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(FloatForJson(value));
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value) {
            array.push_back(ToJson(item));
        }
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, item] : value) {
            object[key] = ToJson(item);
        }
        return object;
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        return value ? ToJson(*value) : Json(nullptr);
    } else if constexpr (IsGlmVector<T>::value) {
        Json array = Json::array();
        for (glm::length_t i = 0; i < T::length(); ++i) {
            array.push_back(ToJson(value[i]));
        }
        return array;
    } else if constexpr (IsGlmQuat<T>::value) {
        return Json::array({ToJson(value.x), ToJson(value.y), ToJson(value.z), ToJson(value.w)});
    } else if constexpr (Described<T>) {
        if constexpr (HasBeforeSerialize<T>) {
            const_cast<T&>(value).OnBeforeSerialize();
        }
        Json object = Json::object();
        ForEachField(value, [&](std::string_view name, const auto& member) {
            object[std::string(name)] = ToJson(member);
        });
        return object;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

namespace Detail {
[[noreturn]] inline void ShapeError(const Json& json, std::string_view expected) {
    throw DataError("expected " + std::string(expected) + ", found " + std::string(json.type_name()));
}

[[noreturn]] inline void RangeError(const Json& json, std::string_view field) {
    throw DataError(json.dump() + " does not fit " + std::string(field));
}

// The integer value of a JSON number, checked against the range of T before any conversion (converting a
// float beyond that range is undefined). Whole floats ("3.0") count as integers.
template <class T>
T IntegerFromJson(const Json& json) {
    using Number =
        typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    using Limits = std::numeric_limits<Number>;
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(Limits::max())) {
            RangeError(json, "its integer field");
        }
        return static_cast<T>(static_cast<Number>(number));
    }
    if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        const bool fits =
            number < 0 ? number >= static_cast<std::int64_t>(Limits::min())
                       : static_cast<std::uint64_t>(number) <= static_cast<std::uint64_t>(Limits::max());
        if (!fits) {
            RangeError(json, "its integer field");
        }
        return static_cast<T>(static_cast<Number>(number));
    }
    if (!json.is_number_float()) {
        ShapeError(json, "an integer");
    }
    const double number = json.get<double>();
    if (number != std::trunc(number)) {
        ShapeError(json, "an integer");
    }
    // The bounds are exact as doubles: the lowest value is minus a power of two (or 0), and one past the
    // highest is a power of two.
    const double lowest = static_cast<double>(Limits::min());
    const double pastHighest = Limits::is_signed ? -lowest : static_cast<double>(Limits::max() / 2 + 1) * 2.0;
    if (!(number >= lowest && number < pastHighest)) {
        RangeError(json, "its integer field");
    }
    return static_cast<T>(static_cast<Number>(number));
}
}  // namespace Detail

// Reads a value; absent keys of a record keep the values its constructor gave. Throws DataError when the
// JSON has another shape than the type.
template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (CustomJson<T>) {
        ReadJson(json, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            Detail::ShapeError(json, "a boolean");
        }
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        value = Detail::IntegerFromJson<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            Detail::ShapeError(json, "a number");
        }
        const double number = json.get<double>();
        // A number beyond the field's range would read as infinity and be written back as "null". Numbers
        // that round to the largest value still fit: its shortest text is a little above it.
        if constexpr (sizeof(T) < sizeof(double)) {
            constexpr T largest = std::numeric_limits<T>::max();
            const double halfStep =
                (static_cast<double>(largest) - static_cast<double>(std::nextafter(largest, T(0)))) / 2;
            if (!(std::fabs(number) < static_cast<double>(largest) + halfStep)) {
                Detail::RangeError(json, "its floating-point field");
            }
        }
        value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            Detail::ShapeError(json, "a text");
        }
        value = json.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            Detail::ShapeError(json, "an array");
        }
        value.clear();
        value.reserve(json.size());
        for (const auto& item : json) {
            typename T::value_type element{};
            FromJson(item, element);
            value.push_back(std::move(element));
        }
    } else if constexpr (IsStringMap<T>::value) {
        if (!json.is_object()) {
            Detail::ShapeError(json, "an object");
        }
        value.clear();
        for (const auto& [key, item] : json.items()) {
            FromJson(item, value[key]);
        }
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            FromJson(json, inner);
            value = std::move(inner);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            if (!value) {
                value = std::make_shared<typename T::element_type>();
            }
            FromJson(json, *value);
        }
    } else if constexpr (IsGlmVector<T>::value || IsGlmQuat<T>::value) {
        constexpr size_t size = IsGlmQuat<T>::value ? 4 : static_cast<size_t>(T::length());
        if (!json.is_array() || json.size() != size) {
            Detail::ShapeError(json, "an array of " + std::to_string(size) + " numbers");
        }
        if constexpr (IsGlmQuat<T>::value) {
            FromJson(json[0], value.x);
            FromJson(json[1], value.y);
            FromJson(json[2], value.z);
            FromJson(json[3], value.w);
        } else {
            for (glm::length_t i = 0; i < T::length(); ++i) {
                FromJson(json[static_cast<size_t>(i)], value[i]);
            }
        }
    } else if constexpr (Described<T>) {
        if (!json.is_object()) {
            Detail::ShapeError(json, "an object");
        }
        ForEachField(value, [&](std::string_view name, auto& member) {
            const auto it = json.find(std::string(name));
            if (it == json.end()) {
                return;
            }
            try {
                FromJson(*it, member);
            } catch (const DataError& error) {
                throw DataError(std::string(name) + ": " + error.what());
            }
        });
        if constexpr (HasAfterDeserialize<T>) {
            value.OnAfterDeserialize();
        }
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

// Compact JSON text of a value, as the preferences store keeps it.
template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).dump();
}

// Parses JSON text. Throws DataError on text that is not JSON, a number beyond a double's range among them.
inline Json ParseJsonText(const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw DataError(std::string("not JSON: ") + error.what());
    }
}

// Reads JSON text into a value. Throws DataError on text that is not JSON or has the wrong shape.
template <class T>
void FromJsonText(const std::string& text, T& value) {
    FromJson(ParseJsonText(text), value);
}

}  // namespace Engine
