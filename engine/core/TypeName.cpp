/*
 * Turns compiler type names into readable ones through the C++ ABI's demangler; the short form is
 * cut from the full one.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, so it is released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !demangled) {
        // A name that cannot be demangled is returned raw rather than lost.
        return type.name();
    }
    return demangled.get();
}

std::string ShortTypeNameOf(const std::type_info& type) {
    const std::string full = TypeNameOf(type);
    // Strip namespaces of the outer name only: "A::B<C::D>" -> "B<C::D>".
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        const char c = full[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && full[i + 1] == ':') {
            // For "A::B<C::D>" start becomes 3; the inner colons sit at depth 1 and are passed
            // over.
            start = i + 2;
        }
    }
    return full.substr(start);
}

}  // namespace Engine
