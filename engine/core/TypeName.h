#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

// Full, namespace-qualified name of a type as written in the source ("GeneralTools::Model::BaseModel"),
// for log messages and registries. The same text for static and dynamic types.
std::string TypeNameOf(const std::type_info& type);

// The name without its namespaces and template arguments' namespaces stripped only at the front
// ("BaseModel" for "GeneralTools::Model::BaseModel").
std::string ShortTypeNameOf(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeNameOf(typeid(T));
    return name;
}

template <class T>
const std::string& ShortTypeName() {
    static const std::string name = ShortTypeNameOf(typeid(T));
    return name;
}

}  // namespace Engine
