/*
 * Holds the shared state behind Pool's static templates: the common holder, the entries by type
 * and the ids of parked objects. Entries are made on first need and stay until Reset.
 */
#include "framework/pooling/Pool.h"

#include "engine/core/EngineLoop.h"
#include "engine/core/Scene.h"

namespace GeneralTools::Pooling {
namespace {

struct PoolState {
    Engine::Ref<Engine::SceneObject> Parent;
    // Held by pointer so that a PoolEntry reference stays valid when a new type makes the vector
    // grow.
    std::vector<std::unique_ptr<PoolEntry>> Entries;
};

PoolState& State() {
    static PoolState state;
    return state;
}

}  // namespace

void Pool::Init(Engine::Transform* root) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("~Pool", root);
    holder->SetActive(false);
    State().Parent = holder;
}

PoolEntry* Pool::FindEntry(const std::type_info& type) {
    const std::type_index wanted(type);
    for (const auto& entry : State().Entries) {
        if (entry->Type == wanted) {
            return entry.get();
        }
    }
    return nullptr;
}

PoolEntry& Pool::EntryFor(const std::type_info& type, const std::string& shortName) {
    if (PoolEntry* found = FindEntry(type)) {
        return *found;
    }
    // The holder is read once, when the entry is made, so Init has to run first for the entry to
    // sit under "~Pool".
    Engine::SceneObject* holder = State().Parent.Get();
    State().Entries.push_back(
        std::make_unique<PoolEntry>(holder ? holder->GetTransform() : nullptr, type, shortName));
    return *State().Entries.back();
}

// One set serves all entries, so an object parked under one type is also refused under another.
std::unordered_set<uint64_t>& Pool::Parked() {
    static std::unordered_set<uint64_t> parked;
    return parked;
}

void Pool::Reset() {
    PoolState& state = State();
    // Entries go one by one, because those made without a common holder would survive the
    // destruction of "~Pool".
    for (const auto& entry : state.Entries) {
        entry->DestroyHolder();
    }
    state.Entries.clear();
    Engine::Scene::DestroyImmediate(state.Parent.Get());
    state.Parent.Reset();
    Parked().clear();
}

namespace {
// Parked objects and pool entries go; they hold copies of loaded templates.
[[maybe_unused]] const int RESET_HOOK = Engine::EngineLoop::AddHook(
    Engine::EngineLoop::Phase::Reset, [] { Pool::Reset(); }, Engine::EngineLoop::ResetOrder::POOLS);
}  // namespace

}  // namespace GeneralTools::Pooling
