/*
 * Keeps the registered component types in one list, in order of registration, and searches it
 * linearly by name or by type.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Built on first use, so registrations running during static initialisation in other source files
// find it ready.
std::vector<TypeRegistry::ComponentType>& Types() {
    static std::vector<TypeRegistry::ComponentType> types;
    return types;
}

}  // namespace

// The first registration of a name wins; a later one is logged and dropped.
void TypeRegistry::Add(ComponentType type) {
    for (const auto& existing : Types()) {
        if (existing.Name == type.Name) {
            Log::Error("Component type {0} is registered twice", type.Name);
            return;
        }
    }
    Types().push_back(std::move(type));
}

const TypeRegistry::ComponentType* TypeRegistry::Find(std::string_view name) {
    for (const auto& type : Types()) {
        if (type.Name == name) {
            // Points into the vector: a later Add may move the entries.
            return &type;
        }
    }
    return nullptr;
}

const TypeRegistry::ComponentType* TypeRegistry::Find(const std::type_info& info) {
    for (const auto& type : Types()) {
        if (*type.Type == info) {
            return &type;
        }
    }
    return nullptr;
}

const std::vector<TypeRegistry::ComponentType>& TypeRegistry::All() {
    return Types();
}

}  // namespace Engine
