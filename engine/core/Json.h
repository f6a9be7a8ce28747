#pragma once

#include <array>
#include <charconv>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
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
concept HasBeforeSerialize = requires(T& t) { t.OnBeforeSerialize(); };
template <class T>
concept HasAfterDeserialize = requires(T& t) { t.OnAfterDeserialize(); };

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
// "0.10000000149011612"), so saved files stay readable.
inline double FloatForJson(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::stod(std::string(buffer, result.ptr));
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
        if (!json.is_number_integer()) {
            // Integers written as whole floats ("3.0") still read.
            if (json.is_number_float() && json.get<double>() == static_cast<double>(json.get<long long>())) {
                value = static_cast<T>(json.get<long long>());
                return;
            }
            Detail::ShapeError(json, "an integer");
        }
        value = static_cast<T>(json.get<long long>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            Detail::ShapeError(json, "a number");
        }
        value = static_cast<T>(json.get<double>());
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

// Reads JSON text into a value. Throws DataError on text that is not JSON or has the wrong shape.
template <class T>
void FromJsonText(const std::string& text, T& value) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw DataError(std::string("not JSON: ") + error.what());
    }
    FromJson(json, value);
}

}  // namespace Engine
