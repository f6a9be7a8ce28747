/*
 * Loads templates by name, keeps what it has parsed, and copies live object trees. Parsed
 * templates and asset objects sit in one cache, which Find and LoadAsset fill on demand and Reset
 * empties. A template that includes others comes back here through FindIncluded while it is still
 * being parsed, so a list of the names in progress is kept to detect a circle. Copy works in two
 * passes: the first builds the objects and components and records which copy stands for which
 * source, the second carries the fields across and redirects references by that record.
 */
#include "engine/assets/Templates.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/RefJson.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

// The transparent comparison lets both maps be searched with a string_view without building a
// string.
struct Cache {
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> Parsed;
    std::map<std::string, Ref<SceneObject>, std::less<>> Assets;
    // The templates being parsed, outermost first: one that includes another is read while the other is.
    std::vector<std::string> Reading;
};

// Keeps a name on the reading list while its template is parsed.
class ReadingGuard {
public:
    ReadingGuard(Cache& cache, std::string_view name) : _cache(cache) { _cache.Reading.emplace_back(name); }
    ~ReadingGuard() { _cache.Reading.pop_back(); }
    ReadingGuard(const ReadingGuard&) = delete;
    ReadingGuard& operator=(const ReadingGuard&) = delete;

private:
    Cache& _cache;
};

// Built on first use, so the cache is ready whenever the first caller arrives, even during static
// initialisation.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

// References while copying: every target inside the source tree maps to its counterpart in the copy, any
// other target stays itself. A written reference is an index into the targets seen so far.
class CopyContext : public ReferenceContext {
public:
    void Map(const Object& source, Object& copy) { _counterparts[&source] = &copy; }

    // Stores the target already redirected and returns its position: the first reference written
    // in a copy becomes 0, the second 1. A target written twice gets two entries. The list grows
    // across all components of one copy, so an index stays valid until the copy is done.
    Json Write(Object& target) override {
        const auto it = _counterparts.find(&target);
        _targets.push_back(it == _counterparts.end() ? &target : it->second);
        return Json(_targets.size() - 1);
    }

    ReferenceTarget Resolve(const Json& json) override {
        // The kind is tested before the value is taken, so a negative number or a string ends in
        // the DataError and not in a bad index.
        if (!json.is_number_unsigned() || json.get<size_t>() >= _targets.size()) {
            throw DataError("not a copied reference: " + json.dump());
        }
        Object* target = _targets[json.get<size_t>()];
        if (auto* object = dynamic_cast<SceneObject*>(target)) {
            return {object, nullptr};
        }
        // Whatever is not a SceneObject is taken to be a Component without a check, so only these
        // two kinds may be passed to Write.
        auto* component = static_cast<Component*>(target);
        return {component->Owner(), component};
    }

private:
    std::unordered_map<const Object*, Object*> _counterparts;
    std::vector<Object*> _targets;
};

struct CopiedComponent {
    const TypeRegistry::ComponentType* Type;
    const Component* Source;
    Component* Copy;
};

// First pass of Copy: builds the tree from the top down and leaves component fields at their
// defaults. The pairs collected in components are what the second pass fills in.
SceneObject* CopyStructure(const SceneObject& source, Transform* parent, CopyContext& context,
                           std::vector<CopiedComponent>& components) {
    SceneObject* copy = SceneObject::Create(source.Name(), parent);
    copy->SetActive(source.ActiveSelf());
    copy->SetLayer(source.Layer());
    copy->SetTag(source.Tag());
    const Transform* from = source.GetTransform();
    Transform* to = copy->GetTransform();
    to->SetLocalPosition(from->LocalPosition());
    to->SetLocalRotation(from->LocalRotation());
    to->SetLocalScale(from->LocalScale());
    context.Map(source, *copy);
    context.Map(*from, *to);
    for (const auto& component : source.Components()) {
        // The new object already has its Transform, whose placement was set above; adding it here
        // would make a second one.
        if (component.get() == from || component->IsDestroyed()) {
            continue;
        }
        // The lookup goes by the object's dynamic type, so a derived component is copied as what
        // it is and not as its base.
        const auto* type = TypeRegistry::Find(typeid(*component));
        if (type == nullptr) {
            Log::Error("{0} on {1} is not a registered component type and is not copied",
                       TypeNameOf(typeid(*component)), source.Path());
            continue;
        }
        Component* made = type->Add(*copy);
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get())) {
            static_cast<Behaviour*>(made)->SetEnabled(behaviour->Enabled());
        }
        // Recorded even for components without references of their own, since a field elsewhere in
        // the tree may point here.
        context.Map(*component, *made);
        components.push_back({type, component.get(), made});
    }
    for (const auto& child : source.Children()) {
        if (!child->IsDestroyed()) {
            CopyStructure(*child, to, context, components);
        }
    }
    return copy;
}

}  // namespace

// Only successes are cached. After a failure the next call reads the file again and logs the error
// again.
std::shared_ptr<const Template> Templates::Find(std::string_view name) {
    Cache& cache = TheCache();
    if (const auto it = cache.Parsed.find(name); it != cache.Parsed.end()) {
        return it->second;
    }
    const std::string file = std::string(name) + ".json";
    const auto json = Resources::LoadJson(name);
    if (!json) {
        // LoadJson has reported malformed text; a missing file is reported here.
        if (!Resources::Exists(name)) {
            Log::Error("Template {0} not found", file);
        }
        return nullptr;
    }
    try {
        // The name must be on the list before parsing starts, because included templates are
        // looked up during Parse. The guard takes it off again on an exception too.
        ReadingGuard reading(cache, name);
        auto parsed = Template::Parse(*json, file);
        cache.Parsed.emplace(std::string(name), parsed);
        return parsed;
    } catch (const DataError& error) {
        Log::Error("{0}", error.what());
        return nullptr;
    }
}

std::shared_ptr<const Template> Templates::FindIncluded(std::string_view name) {
    const std::vector<std::string>& reading = TheCache().Reading;
    // This check has to come before Find: a template still being parsed is not in the cache yet,
    // so Find would start parsing it again without end. With A and B being read and B including A,
    // the chain reads "A -> B -> A".
    const auto first = std::find(reading.begin(), reading.end(), name);
    if (first != reading.end()) {
        std::string chain;
        for (auto it = first; it != reading.end(); ++it) {
            chain += *it + " -> ";
        }
        throw DataError("template \"" + std::string(name) + "\" includes itself (" + chain +
                        std::string(name) + ")");
    }
    if (!Resources::Exists(name)) {
        throw DataError("no template \"" + std::string(name) + "\"");
    }
    auto found = Find(name);
    if (!found) {
        // Find turns a DataError into a log line and null; throwing again here makes the including
        // template fail as well.
        throw DataError("template \"" + std::string(name) + "\" does not load");
    }
    return found;
}

SceneObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    const auto found = Find(name);
    return found ? found->Instantiate(parent) : nullptr;
}

SceneObject* Templates::LoadAsset(std::string_view name) {
    Cache& cache = TheCache();
    // An entry whose reference no longer holds an object counts as absent, and the asset is built
    // anew.
    if (const auto it = cache.Assets.find(name); it != cache.Assets.end() && it->second) {
        return it->second.Get();
    }
    const auto found = Find(name);
    if (!found) {
        return nullptr;
    }
    SceneObject* asset = found->InstantiateAsset();
    if (asset != nullptr) {
        // Assignment through the index also replaces such a stale entry, which emplace would leave
        // in place.
        cache.Assets[std::string(name)] = Ref<SceneObject>(asset);
    }
    return asset;
}

SceneObject* Templates::Copy(const SceneObject& source, Transform* parent) {
    if (source.IsDestroyed()) {
        return nullptr;
    }
    Scene& scene = Scene::Active();
    scene.SuspendLifecycle();
    CopyContext context;
    std::vector<CopiedComponent> components;
    // The whole tree must exist and be mapped before the first field is written, since a component
    // may refer to an object that comes later in the tree.
    SceneObject* copy = CopyStructure(source, parent, context, components);
    {
        ReferenceScope scope(context);
        for (const auto& component : components) {
            try {
                // Write turns references into indices and Read resolves them at once through the
                // same context. A component that fails is logged and the others are still filled
                // in.
                component.Type->Read(component.Type->Write(*component.Source), *component.Copy);
            } catch (const DataError& error) {
                Log::Error("Copy of {0}: {1}: {2}", source.Path(), component.Type->Name, error.what());
            }
        }
    }
    scene.ResumeLifecycle(copy);
    return copy;
}

void Templates::Reset() {
    Cache& cache = TheCache();
    for (auto& [name, asset] : cache.Assets) {
        Scene::DestroyImmediate(asset.Get());
    }
    cache.Assets.clear();
    // A caller that still holds a shared pointer keeps its template alive; the next Find parses
    // afresh.
    cache.Parsed.clear();
}

namespace {
// Loaded templates go: a run may have pointed the resources at data of its own.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { Templates::Reset(); }, EngineLoop::ResetOrder::ASSETS);
}  // namespace

}  // namespace Engine
