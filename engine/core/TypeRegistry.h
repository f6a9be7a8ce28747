#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/RefJson.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace Engine {

// Component types by name, for templates (JSON object trees) and for copying live objects. A component type
// is registered once, next to its definition:
//   FRONTIER_REGISTER_COMPONENT(GeneralTools::Model::BaseView)
// Its name is its full type name. Its fields are those of its Fields() list (none when it has no list).
class TypeRegistry {
public:
    struct ComponentType {
        std::string Name;
        const std::type_info* Type = nullptr;
        // Adds a new component of the type to the object.
        std::function<Component*(SceneObject&)> Add;
        // The component's described fields as a JSON object.
        std::function<Json(const Component&)> Write;
        // Reads the described fields present in the object; absent ones keep their values. A type with a
        // FieldsRead() member hears of it afterwards (its fields were written behind its setters).
        std::function<void(const Json&, Component&)> Read;
    };

    template <class T>
    static bool RegisterComponent() {
        ComponentType type;
        type.Name = TypeName<T>();
        type.Type = &typeid(T);
        type.Add = [](SceneObject& object) -> Component* { return object.AddComponent<T>(); };
        type.Write = [](const Component& component) -> Json {
            if constexpr (Described<T>) {
                return ToJson(static_cast<const T&>(component));
            } else {
                return Json::object();
            }
        };
        type.Read = [](const Json& json, Component& component) {
            if constexpr (Described<T>) {
                FromJson(json, static_cast<T&>(component));
            }
            if constexpr (requires(T & read) { read.FieldsRead(); }) {
                static_cast<T&>(component).FieldsRead();
            }
        };
        Add(std::move(type));
        return true;
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    static const std::vector<ComponentType>& All();

private:
    static void Add(ComponentType type);
};

}  // namespace Engine

#define FRONTIER_REGISTRATION_CONCAT_INNER(a, b) a##b
#define FRONTIER_REGISTRATION_CONCAT(a, b) FRONTIER_REGISTRATION_CONCAT_INNER(a, b)
#define FRONTIER_REGISTER_COMPONENT(T)                                                     \
    namespace {                                                                            \
    [[maybe_unused]] const bool FRONTIER_REGISTRATION_CONCAT(g_registered_, __COUNTER__) = \
        ::Engine::TypeRegistry::RegisterComponent<T>();                                    \
    }
