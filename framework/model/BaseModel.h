#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/model/BaseComponent.h"
#include "framework/model/InvokeCallback.h"
#include "framework/model/InvokeClass.h"

namespace GeneralTools::Model {

// Base of every model: a plain game object (not a scene object) with a virtual lifecycle, a list of
// components among which its behaviour is divided, and one-shot timed invocations counted down by its own
// Update. Models are owned through std::shared_ptr (the registry, containers); make them with
// std::make_shared so that views can hold them.
class BaseModel : public std::enable_shared_from_this<BaseModel> {
public:
    using InvokeCallback = Model::InvokeCallback;

    BaseModel() = default;
    virtual ~BaseModel() = default;
    BaseModel(const BaseModel&) = delete;
    BaseModel& operator=(const BaseModel&) = delete;

    // Each returns the model.
    virtual BaseModel* Init() { return this; }
    // Starts every component in list order.
    virtual BaseModel* Start();
    // Ends every component in list order; the components stay.
    virtual BaseModel* End();
    // Updates the components, then counts down the invocations. deltaTime: seconds (the scaled frame time).
    virtual void Update(float deltaTime);

    // Appends the component unless one whose dynamic type is exactly T is already there (then an error is
    // logged and the component is not attached). Returns the given component either way.
    template <class T>
    std::shared_ptr<T> AddComponent(std::shared_ptr<T> component) {
        for (const auto& existing : Components) {
            if (typeid(*existing) == typeid(T)) {
                Engine::Log::Error("{0} already has component of type {1}", Engine::TypeNameOf(typeid(*this)),
                                   Engine::TypeName<T>());
                return component;
            }
        }
        Components.push_back(component);
        return component;
    }
    // Appends every component in order.
    void AddComponents(const std::vector<std::shared_ptr<BaseComponent>>& components);

    // The first component whose dynamic type is exactly T (a component of a type derived from T does not
    // match), or null. Valid while the component stays on the model.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : Components) {
            if (typeid(*component) == typeid(T)) {
                return static_cast<T*>(component.get());
            }
        }
        return nullptr;
    }
    // Removes and returns the component that GetComponent<T> finds, without ending it; null when none.
    template <class T>
    std::shared_ptr<T> RemoveComponent() {
        for (auto it = Components.begin(); it != Components.end(); ++it) {
            if (typeid(**it) == typeid(T)) {
                auto found = std::static_pointer_cast<T>(*it);
                ForgetIdle(static_cast<size_t>(it - Components.begin()));
                Components.erase(it);
                return found;
            }
        }
        return nullptr;
    }
    // Ends every component in list order, then removes them all; the model's own End does not run.
    void RemoveAllComponents();
    // The components in the order they are updated in.
    const std::vector<std::shared_ptr<BaseComponent>>& ComponentList() const { return Components; }

    // Schedules callback to run once after the given seconds of this model's updates: it falls due in the
    // first update that brings its time to 0 or below (so 0 seconds means the next update, not now). The
    // same sender and callback may be scheduled several times.
    void StartInvoke(const void* sender, InvokeCallback callback, float seconds);
    // Removes the earliest invocation scheduled by this very sender with an equal callback.
    void CancelInvoke(const void* sender, const InvokeCallback& callback);

    void StartComponents();
    void InitViews() {}

protected:
    // Each steps through the components by index, re-reading the count before each step: a component
    // added during the walk is reached in the same walk; removing one makes the walk pass over the one
    // behind it.
    void UpdateComponents(float deltaTime);
    void FixedUpdateComponents(float deltaTime);
    // At most one invocation falls due per update: the walk subtracts deltaTime from each in order and
    // stops at the first that falls due, so those behind it are not counted down in that update.
    void UpdateInvokes(float deltaTime);

private:
    // Bit i: the component at index i of Components has no per-frame work (for the first 64 components;
    // the others are asked each time). A component stops having it for good (BaseComponent's own bodies),
    // and the model notes that in itself, so that its walks pass over the component without reading it:
    // most of a model's components are idle. Components changes only through AddComponent (the new one
    // starts unnoted), RemoveComponent (ForgetIdle moves the notes behind it down) and RemoveAllComponents.
    static constexpr size_t NOTED = 64;
    static bool Noted(uint64_t idle, size_t index) { return index < NOTED && ((idle >> index) & 1u) != 0; }
    static void Note(uint64_t& idle, size_t index) {
        if (index < NOTED) {
            idle |= uint64_t{1} << index;
        }
    }
    void ForgetIdle(size_t index);

    std::vector<std::shared_ptr<BaseComponent>> Components;
    uint64_t _idleUpdate = 0;
    uint64_t _idleFixedUpdate = 0;
    std::optional<std::vector<InvokeClass>> _invokes;
    uint64_t _nextInvokeId = 1;
};

}  // namespace GeneralTools::Model
