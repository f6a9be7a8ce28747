#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "framework/pooling/IPoolable.h"
#include "framework/pooling/TemplatePredicate.h"
#include "framework/pooling/TemplateRegistry.h"
#include "framework/tools/SceneObjectExtensionMethods.h"

namespace GeneralTools::Pooling {

// The idle objects of one exact component type, parked inactive under the entry's own holder object. The
// idle list is a stack: the most recently parked object is handed out first.
class PoolEntry {
public:
    // Makes the holder, named after the type's short name, under poolHolder (null: the scene's top level),
    // keeping local placement.
    PoolEntry(Engine::Transform* poolHolder, const std::type_info& type, const std::string& shortName);

    // The exact component type served.
    const std::type_index Type;
    // The template of the last pre-spawn; copied when the entry runs dry and is asked without a filter.
    Engine::Ref<Engine::Component> Source;

    int Count() const { return static_cast<int>(_items.size()); }
    Engine::Transform* Holder() const;

    // Parks the item: tells it (IPoolable), moves it under the holder keeping local placement, deactivates
    // it and puts it on top of the idle list. An item that does not exist, or is parked already, is
    // reported and left alone, so that no two later pops hand out one object.
    template <class T>
    void Push(T* item) {
        if (!Engine::Exists(item)) {
            Engine::Log::Error("Trying to push null obj");
            return;
        }
        if (!MarkParked(*item->Owner())) {
            Engine::Log::Error("{0} is already in the pool", item->Owner()->Path());
            return;
        }
        if (auto* poolable = dynamic_cast<IPoolable*>(item)) {
            poolable->OnPushedBackToPool();
        }
        item->GetTransform()->SetParent(Holder(), false);
        item->Owner()->SetActive(false);
        _items.emplace_back(static_cast<Engine::Component*>(item));
    }

    // Hands out an object: without a predicate the most recently parked one, else a copy of Source, else a
    // copy of the registered template; with one, the most recently parked one that passes it, else a copy
    // of the first registered template that passes. A parked object comes out under parent with local
    // position zero (and local scale one when resetScale), activated when activate; a new copy keeps the
    // template's local placement. Null when there is nothing to take or copy.
    template <class T>
    T* Pop(Engine::Transform* parent, bool activate, bool resetScale, const TemplatePredicate<T>& predicate) {
        if (!predicate) {
            if (auto* item = static_cast<T*>(TakeLast())) {
                return Prepare(item, parent, activate, resetScale);
            }
            if (auto* source = Source.Get()) {
                return Tools::SceneObjectExtensionMethods::Copy(static_cast<T*>(source), parent, "",
                                                                activate);
            }
            return TemplateRegistry::CopyTemplate<T>(parent, "", activate);
        }
        for (size_t i = _items.size(); i-- > 0;) {
            auto* item = static_cast<T*>(_items[i].Get());
            if (item != nullptr && predicate(*item)) {
                Take(i);
                return Prepare(item, parent, activate, resetScale);
            }
        }
        return TemplateRegistry::CopyTemplate<T>(predicate, parent, "", activate);
    }

    // Pre-creates count parked copies of the first registered template of type T that passes the
    // predicate, which becomes Source.
    template <class T>
    void Spawn(int count, const TemplatePredicate<T>& predicate) {
        T* found = TemplateRegistry::LoadTemplate<T>(predicate);
        if (found == nullptr) {
            Engine::Log::Error("There is no prefab of type {0}", Engine::TypeName<T>());
            return;
        }
        Spawn<T>(found, count);
    }

    // Pre-creates count parked copies of source, which becomes Source.
    template <class T>
    void Spawn(T* source, int count) {
        Source = static_cast<Engine::Component*>(source);
        for (int i = 0; i < count; ++i) {
            T* copy = Tools::SceneObjectExtensionMethods::Copy(source, Holder(), "", true);
            if (copy == nullptr) {
                continue;
            }
            copy->Owner()->SetActive(false);
            MarkParked(*copy->Owner());
            _items.emplace_back(static_cast<Engine::Component*>(copy));
        }
    }

    // Destroys the holder and with it every parked object; for tests.
    void DestroyHolder();

private:
    // Takes the most recently parked object that still exists, or null.
    Engine::Component* TakeLast();
    void Take(size_t index);
    // Records the object as parked; false when it already is.
    static bool MarkParked(const Engine::SceneObject& object);

    template <class T>
    static T* Prepare(T* item, Engine::Transform* parent, bool activate, bool resetScale) {
        Engine::Transform* transform = item->GetTransform();
        transform->SetParent(parent, false);
        transform->SetLocalPosition(glm::vec3(0.0f));
        if (resetScale) {
            transform->SetLocalScale(glm::vec3(1.0f));
        }
        if (activate) {
            item->Owner()->SetActive(true);
        }
        return item;
    }

    std::vector<Engine::Ref<Engine::Component>> _items;
    Engine::Ref<Engine::SceneObject> _parent;
};

}  // namespace GeneralTools::Pooling
