#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/pooling/BaseBehaviour.h"
#include "framework/pooling/TemplatePredicate.h"
#include "framework/tools/SceneObjectExtensionMethods.h"

namespace GeneralTools::Pooling {

// The templates of every poolable or copyable kind, loaded once from the "Prefabs" asset (its format is in
// docs/architecture.md). Templates are found only under the exact type of their root component: asking for
// a base type does not find templates of derived types.
class TemplateRegistry {
public:
    // Folders in which the templates live; informative only.
    std::vector<std::string> _templatesPaths;
    // The root component of each template, in the asset's order; an empty entry stands for a template that
    // could not be loaded.
    std::vector<Engine::Ref<BaseBehaviour>> _templates;

    // The asset, loading it first when needed; null while it is missing.
    static TemplateRegistry* Instance();
    // Loads "Prefabs" once. A missing asset leaves the registry uninitialised without a message, so a later
    // call tries again.
    static void Init();
    // Reads ahead one of `parts` equal shares of the listed templates' assets, so that start-up can spread
    // them over several frames and Init then finds them read. What cannot be read is left for Init to report.
    static void LoadAssetsPart(int part, int parts);
    // Files every template under its exact type; empty entries are reported and dropped.
    static void CacheTemplates();

    // Editor check: adds "Missing prefab!" per empty entry; true when there is none.
    bool IsValid(std::vector<std::string>& errors) const;
    bool IsValid() const;

    template <class T>
    static bool HasTemplate(const TemplatePredicate<T>& predicate = {}) {
        for (T* candidate : LoadAllTemplates<T>()) {
            if (!predicate || predicate(*candidate)) {
                return true;
            }
        }
        return false;
    }

    // With a predicate, the first template of type T in list order that passes it; without, the only
    // template of type T or the first of its group. Null when there is none.
    template <class T>
    static T* LoadTemplate(const TemplatePredicate<T>& predicate = {}) {
        if (predicate) {
            for (T* candidate : LoadAllTemplates<T>()) {
                if (predicate(*candidate)) {
                    return candidate;
                }
            }
            return nullptr;
        }
        const std::type_index key(typeid(T));
        if (const auto single = Single().find(key); single != Single().end()) {
            return static_cast<T*>(single->second.Get());
        }
        if (const auto group = Groups().find(key); group != Groups().end() && !group->second.empty()) {
            return static_cast<T*>(group->second.front().Get());
        }
        return nullptr;
    }

    // Every template of exact type T, in list order.
    template <class T>
    static std::vector<T*> LoadAllTemplates() {
        std::vector<T*> result;
        const std::type_index key(typeid(T));
        if (const auto group = Groups().find(key); group != Groups().end()) {
            for (const auto& item : group->second) {
                if (auto* live = item.Get()) {
                    result.push_back(static_cast<T*>(live));
                }
            }
        } else if (const auto single = Single().find(key); single != Single().end() && single->second) {
            result.push_back(static_cast<T*>(single->second.Get()));
        }
        return result;
    }

    // A copy of LoadTemplate<T>() under parent (under the template's own parent when null, which for a
    // template asset is the top level of the scene), with the template's local placement, set active or
    // inactive, and named when name is not empty. Returns the copy's T, or null without a template.
    template <class T>
    static T* CopyTemplate(Engine::Transform* parent = nullptr, const std::string& name = "",
                           bool activate = true) {
        T* found = LoadTemplate<T>();
        return found ? Tools::SceneObjectExtensionMethods::Copy(found, parent, name, activate) : nullptr;
    }
    // The same with the first template of type T that passes the predicate.
    template <class T>
    static T* CopyTemplate(const TemplatePredicate<T>& predicate, Engine::Transform* parent = nullptr,
                           const std::string& name = "", bool activate = true) {
        T* found = LoadTemplate<T>(predicate);
        return found ? Tools::SceneObjectExtensionMethods::Copy(found, parent, name, activate) : nullptr;
    }

    // Forgets the loaded asset and the caches; for tests.
    static void Reset();

private:
    using Group = std::vector<Engine::Ref<BaseBehaviour>>;

    static std::unique_ptr<TemplateRegistry>& InstanceSlot();
    static bool& IsInitialized();
    // The only template of a type.
    static std::unordered_map<std::type_index, Engine::Ref<BaseBehaviour>>& Single();
    // The templates of a type that has two or more, in list order. A type is in one map, never both.
    static std::unordered_map<std::type_index, Group>& Groups();
};

}  // namespace GeneralTools::Pooling
