#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Format.h"
#include "engine/core/TypeName.h"

namespace GeneralTools::Tools {

// Text forms of collections for the log.
class LogTools {
public:
    static constexpr const char* OPEN_CHAR = "{";
    static constexpr const char* CLOSE_CHAR = "}";
    static constexpr const char* SEPARATOR = ", ";

    // A text stays as it is, and so does any value that is not a collection. A collection with elements
    // other than null becomes "{a, b}", led with addCollectionName by "<collection> of <element>: " (the
    // element's name left out when the collection's name contains it). One without becomes
    // "Empty <collection> of <element>".
    template <class T>
    static std::string ParseIfEnumerable(const T& message, bool addCollectionName) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(message));
        } else if constexpr (requires {
                                 std::begin(message);
                                 std::end(message);
                             }) {
            return ParseCollection(message, addCollectionName);
        } else {
            return Engine::ToText(message);
        }
    }

    template <class T>
    static std::string ToCollectionString(const T& collection, bool addCollectionName) {
        return ParseIfEnumerable(collection, addCollectionName);
    }

private:
    // The short name of a type without its template arguments: "vector" for std::vector<int>.
    template <class T>
    static std::string BareName() {
        const std::string name = Engine::ShortTypeName<T>();
        return name.substr(0, name.find('<'));
    }

    template <class E>
    static bool IsNone(const E& element) {
        if constexpr (std::is_pointer_v<E> || requires { element == nullptr; }) {
            return element == nullptr;
        } else {
            return false;
        }
    }

    template <class E>
    static std::string TextOf(const E& element) {
        if constexpr (std::is_pointer_v<E> || requires { *element; }) {
            return Engine::ToText(*element);
        } else {
            return Engine::ToText(element);
        }
    }

    template <class T>
    static std::string ParseCollection(const T& collection, bool addCollectionName) {
        using Element = std::remove_cvref_t<decltype(*std::begin(collection))>;
        const std::string collectionName = BareName<T>();
        const std::string elementName = BareName<Element>();
        std::string items;
        bool any = false;
        for (const auto& element : collection) {
            if (IsNone(element)) {
                continue;
            }
            if (any) {
                items += SEPARATOR;
            }
            items += TextOf(element);
            any = true;
        }
        if (!any) {
            return "Empty " + collectionName + " of " + elementName;
        }
        std::string result;
        if (addCollectionName) {
            result += collectionName;
            if (collectionName.find(elementName) == std::string::npos) {
                result += " of " + elementName;
            }
            result += ": ";
        }
        return result + OPEN_CHAR + items + CLOSE_CHAR;
    }
};

}  // namespace GeneralTools::Tools
