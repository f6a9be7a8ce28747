#pragma once

#include <memory>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "framework/pooling/BaseBehaviour.h"
#include "framework/pooling/PoolEntry.h"
#include "framework/pooling/TemplatePredicate.h"
#include "framework/pooling/TemplateRegistry.h"

namespace GeneralTools::Pooling {

// The object pool of scene objects, one entry per exact component type. Idle objects wait under the
// inactive holder "~Pool" with a child holder per type. There is no size limit and nothing is destroyed:
// an object is either out (its owner must push it back exactly once) or parked.
class Pool {
public:
    // Creates the holder "~Pool" under root (null: the scene's top level), keeping local placement, and
    // deactivates it, so that everything parked under it is hidden.
    static void Init(Engine::Transform* root = nullptr);

    // An object from the entry of exact type T (created when absent); see PoolEntry::Pop.
    template <class T>
    static T* Pop(Engine::Transform* parent = nullptr, bool activate = true, bool resetScale = true,
                  const TemplatePredicate<T>& predicate = {}) {
        return EntryFor(typeid(T), Engine::ShortTypeName<T>())
            .template Pop<T>(parent, activate, resetScale, predicate);
    }
    // An object under the behaviour's parent, activated and at scale one; a missing entry behaves as an
    // empty one.
    template <class T>
    static T* Pop(BaseBehaviour& behaviour) {
        Engine::Transform* parent = behaviour.GetTransform()->Parent();
        if (PoolEntry* entry = FindEntry(typeid(T))) {
            return entry->Pop<T>(parent, true, true, {});
        }
        return TemplateRegistry::CopyTemplate<T>(parent, "", true);
    }

    // Parks the item in the entry of the static type T.
    template <class T>
    static void PushToPool(T* item) {
        EntryFor(typeid(T), Engine::ShortTypeName<T>()).Push(item);
    }
    template <class T>
    static void PushAllToPoolAndClear(std::vector<T*>& list) {
        PoolEntry& entry = EntryFor(typeid(T), Engine::ShortTypeName<T>());
        for (T* item : list) {
            entry.Push(item);
        }
        list.clear();
    }

    // Pre-creates count parked objects from the first registered template of type T that passes the
    // predicate; "There is no prefab of type {0}" when there is none.
    template <class T>
    static void Spawn(int count, const TemplatePredicate<T>& predicate = {}) {
        EntryFor(typeid(T), Engine::ShortTypeName<T>()).template Spawn<T>(count, predicate);
    }
    // The same with the given object as template.
    template <class T>
    static void Spawn(T* source, int count) {
        EntryFor(typeid(T), Engine::ShortTypeName<T>()).template Spawn<T>(source, count);
    }

    // The number of parked objects of type T.
    template <class T>
    static int GetPoolCount() {
        const PoolEntry* entry = FindEntry(typeid(T));
        return entry ? entry->Count() : 0;
    }

    // Destroys the holders with every parked object and forgets all entries; for tests.
    static void Reset();

private:
    friend class PoolEntry;

    static PoolEntry* FindEntry(const std::type_info& type);
    static PoolEntry& EntryFor(const std::type_info& type, const std::string& shortName);
    // Instance ids of the objects parked in any entry.
    static std::unordered_set<uint64_t>& Parked();
};

}  // namespace GeneralTools::Pooling
