/*
 * Loads the "Prefabs" asset into one shared registry and sorts its templates by exact component
 * type for lookup. Init reads the JSON, turns each entry into a root component and then has
 * CacheTemplates fill two maps, one for types with a single template and one for types with
 * several. The lookups in the header read just those maps and trigger no loading, so Init or
 * Instance has to run first. LoadAssetsPart may run before Init to spread the loading, and Reset
 * empties everything so that the next Init starts over.
 */
#include "framework/pooling/TemplateRegistry.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace GeneralTools::Pooling {
namespace {

constexpr const char* ASSET_NAME = "Prefabs";

// A registered component type by its full name, or by its short name when only one type has it.
const Engine::TypeRegistry::ComponentType* FindType(const std::string& name) {
    if (const auto* exact = Engine::TypeRegistry::Find(name)) {
        return exact;
    }
    const Engine::TypeRegistry::ComponentType* found = nullptr;
    for (const auto& type : Engine::TypeRegistry::All()) {
        if (Engine::ShortTypeNameOf(*type.Type) == name) {
            // A second match makes the short name ambiguous, and null is returned rather than a
            // type that depends on the order of All().
            if (found != nullptr) {
                return nullptr;
            }
            found = &type;
        }
    }
    return found;
}

// The root component of one listed template, or null (reported) when it cannot be had.
BaseBehaviour* LoadEntry(const Engine::Json& entry) {
    // A null entry gets no message here; the empty slot it leaves is reported by CacheTemplates.
    if (entry.is_null()) {
        return nullptr;
    }
    if (!entry.is_object() || !entry.contains("template") || !entry["template"].is_string() ||
        !entry.contains("type") || !entry["type"].is_string()) {
        Engine::Log::Error("Prefabs.json: an entry needs a \"template\" and a \"type\" text: {0}",
                           entry.dump());
        return nullptr;
    }
    const std::string name = entry["template"].get<std::string>();
    const std::string typeName = entry["type"].get<std::string>();
    Engine::SceneObject* asset = Engine::Templates::LoadAsset(name);
    if (asset == nullptr) {
        return nullptr;
    }
    const auto* type = FindType(typeName);
    // An unknown type name, a template without that exact component and a component that is no
    // BaseBehaviour all give null here and share the message below.
    auto* root = type ? dynamic_cast<BaseBehaviour*>(asset->GetComponentOfExactType(*type->Type)) : nullptr;
    if (root == nullptr) {
        Engine::Log::Error("Prefabs.json: template {0} has no root component of type {1}", name, typeName);
    }
    return root;
}

}  // namespace

std::unique_ptr<TemplateRegistry>& TemplateRegistry::InstanceSlot() {
    static std::unique_ptr<TemplateRegistry> instance;
    return instance;
}

bool& TemplateRegistry::IsInitialized() {
    static bool initialized = false;
    return initialized;
}

std::unordered_map<std::type_index, Engine::Ref<BaseBehaviour>>& TemplateRegistry::Single() {
    static std::unordered_map<std::type_index, Engine::Ref<BaseBehaviour>> single;
    return single;
}

std::unordered_map<std::type_index, TemplateRegistry::Group>& TemplateRegistry::Groups() {
    static std::unordered_map<std::type_index, Group> groups;
    return groups;
}

TemplateRegistry* TemplateRegistry::Instance() {
    if (!IsInitialized()) {
        Init();
    }
    return InstanceSlot().get();
}

void TemplateRegistry::Init() {
    if (IsInitialized()) {
        return;
    }
    const auto json = Engine::Resources::LoadJson(ASSET_NAME);
    if (!json) {
        return;
    }
    auto registry = std::make_unique<TemplateRegistry>();
    // The list is built in a local registry, so a DataError leaves the shared slot and the flag
    // untouched and the next call starts afresh.
    try {
        if (const auto paths = json->find("_templatesPaths"); paths != json->end()) {
            Engine::FromJson(*paths, registry->_templatesPaths);
        }
        const auto templates = json->find("_templates");
        if (templates != json->end() && !templates->is_array()) {
            throw Engine::DataError("_templates must be an array");
        }
        if (templates != json->end()) {
            for (const auto& entry : *templates) {
                registry->_templates.emplace_back(LoadEntry(entry));
            }
        }
    } catch (const Engine::DataError& error) {
        Engine::Log::Error("Prefabs.json: {0}", error.what());
        return;
    }
    // CacheTemplates reads the registry through InstanceSlot, so the move has to come before that
    // call.
    InstanceSlot() = std::move(registry);
    IsInitialized() = true;
    CacheTemplates();
}

void TemplateRegistry::LoadAssetsPart(int part, int parts) {
    // Zero parts would divide by zero below, and after Init there is nothing left to read ahead.
    if (IsInitialized() || parts <= 0 || part < 0 || part >= parts) {
        return;
    }
    const auto json = Engine::Resources::LoadJson(ASSET_NAME);
    if (!json) {
        return;
    }
    const auto templates = json->find("_templates");
    if (templates == json->end() || !templates->is_array()) {
        return;
    }
    const size_t count = templates->size();
    // Multiplying before dividing spreads the remainder, and one part's end equals the next part's
    // start, so no entry is skipped or read twice. With 10 entries in 3 parts the index ranges are
    // 0 to 2, 3 to 5 and 6 to 9.
    const size_t first = count * static_cast<size_t>(part) / static_cast<size_t>(parts);
    const size_t last = count * static_cast<size_t>(part + 1) / static_cast<size_t>(parts);
    for (size_t index = first; index < last; ++index) {
        const auto& entry = (*templates)[index];
        if (entry.is_object() && entry.contains("template") && entry["template"].is_string()) {
            Engine::Templates::LoadAsset(entry["template"].get<std::string>());
        }
    }
}

void TemplateRegistry::CacheTemplates() {
    Single().clear();
    Groups().clear();
    TemplateRegistry* registry = InstanceSlot().get();
    if (registry == nullptr) {
        return;
    }
    auto& templates = registry->_templates;
    const auto empty = [](const Engine::Ref<BaseBehaviour>& item) { return !item; };
    if (std::any_of(templates.begin(), templates.end(), empty)) {
        Engine::Log::Error("Prefabs asset has null entries");
        templates.erase(std::remove_if(templates.begin(), templates.end(), empty), templates.end());
    }
    for (const auto& item : templates) {
        // The empty entries are gone by now, so there is an object to dereference; typeid gives
        // its run-time type, which the header's lookups by typeid(T) have to match.
        const std::type_index key(typeid(*item.Get()));
        // Groups is searched first because a type that has moved there is gone from Single and
        // would otherwise be filed again as a lone template.
        if (const auto group = Groups().find(key); group != Groups().end()) {
            group->second.push_back(item);
        } else if (const auto single = Single().find(key); single != Single().end()) {
            // The second template of a type turns it into a group, the earlier one first to keep
            // list order. For types A, B, A the result is A with two entries in Groups and B alone
            // in Single. The earlier entry is copied before erase invalidates the iterator.
            Groups()[key] = Group{single->second, item};
            Single().erase(single);
        } else {
            Single().emplace(key, item);
        }
    }
}

bool TemplateRegistry::IsValid(std::vector<std::string>& errors) const {
    bool valid = true;
    for (const auto& item : _templates) {
        if (!item) {
            errors.emplace_back("Missing prefab!");
            valid = false;
        }
    }
    return valid;
}

bool TemplateRegistry::IsValid() const {
    std::vector<std::string> errors;
    return IsValid(errors);
}

void TemplateRegistry::Reset() {
    InstanceSlot().reset();
    IsInitialized() = false;
    Single().clear();
    Groups().clear();
}

namespace {
// The registry holds copies of loaded templates: it goes before the template cache.
[[maybe_unused]] const int RESET_HOOK = Engine::EngineLoop::AddHook(
    Engine::EngineLoop::Phase::Reset, [] { TemplateRegistry::Reset(); },
    Engine::EngineLoop::ResetOrder::POOLS);
}  // namespace

}  // namespace GeneralTools::Pooling
