#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/SceneObject.h"

namespace Engine {

// Component lookups for the UI's per-frame walks (layout, drawing, pointer hits). They ask the same
// questions of the same few component types every frame, and a dynamic_cast that fails compares type
// names; here the answer is worked out once per concrete type (as the offset from the component to its T
// part) and remembered.
class UiComponents {
public:
    // The component as a T, or null; like dynamic_cast.
    template <class T>
    static T* As(Component* component);

    // visit(T&) for every live component of the object that is a T, in order.
    template <class T, class F>
    static void ForEach(const SceneObject& object, F&& visit);

    // The first live component of the object that is a T, or null; like SceneObject::GetComponent.
    template <class T>
    static T* First(const SceneObject& object);

    // A component's parts of each of the types Ts at once, for a walk that asks every component about
    // several types: one lookup instead of one per type.
    template <class... Ts>
    class Parts {
    public:
        explicit Parts(Component* component);
        // The component as a T (one of Ts), or null.
        template <class T>
        T* As() const;

    private:
        using Offsets = std::array<std::ptrdiff_t, sizeof...(Ts)>;
        struct Slot {
            const std::type_info* Type = nullptr;
            Offsets Value{};
        };
        // The slot of the table of latest answers that the type falls in.
        static Slot& RecentSlot(const std::type_info* type);
        // Fills the slot with the type's answer, worked out the first time the type is met. Kept out of
        // line, so that the common case stays a few instructions.
        [[gnu::noinline]] static void Learn(Slot& slot, Component* component);

        Component* _component;
        Offsets _offsets;
    };

private:
    static constexpr std::ptrdiff_t NOT_A = std::numeric_limits<std::ptrdiff_t>::min();

    template <class T>
    static std::ptrdiff_t OffsetTo(Component* component);
    template <class T, class First, class... Rest>
    static constexpr size_t IndexOf();
};

template <class T, class F>
void UiComponents::ForEach(const SceneObject& object, F&& visit) {
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->IsDestroyed()) {
            continue;
        }
        if (T* match = As<T>(component)) {
            visit(*match);
        }
    }
}

template <class T>
T* UiComponents::First(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (T* match = As<T>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::ptrdiff_t UiComponents::OffsetTo(Component* component) {
    T* match = dynamic_cast<T*>(component);
    return match == nullptr ? NOT_A
                            : reinterpret_cast<const char*>(match) - reinterpret_cast<const char*>(component);
}

template <class T, class First, class... Rest>
constexpr size_t UiComponents::IndexOf() {
    if constexpr (std::is_same_v<T, First>) {
        return 0;
    } else {
        return 1 + IndexOf<T, Rest...>();
    }
}

template <class... Ts>
typename UiComponents::Parts<Ts...>::Slot& UiComponents::Parts<Ts...>::RecentSlot(
    const std::type_info* type) {
    // Per thread, so that no lock is needed; keyed by the exact type's type_info object. A walk meets the
    // same few types over and over. The game has some two hundred component types: a table of 256 slots,
    // spread by a multiplicative hash of the address, keeps the types of one walk from pushing each other
    // out.
    thread_local std::array<Slot, 256> recent{};
    const uint64_t hash =
        static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
    return recent[static_cast<size_t>(hash >> 56)];
}

template <class... Ts>
void UiComponents::Parts<Ts...>::Learn(Slot& slot, Component* component) {
    // Every type met, behind the table of latest answers.
    thread_local std::unordered_map<const std::type_info*, Offsets> all;
    const std::type_info* type = &typeid(*component);
    auto it = all.find(type);
    if (it == all.end()) {
        it = all.emplace(type, Offsets{OffsetTo<Ts>(component)...}).first;
    }
    slot = {type, it->second};
}

template <class... Ts>
UiComponents::Parts<Ts...>::Parts(Component* component) : _component(component) {
    const std::type_info* type = &typeid(*component);
    Slot& slot = RecentSlot(type);
    if (slot.Type != type) [[unlikely]] {
        Learn(slot, component);
    }
    _offsets = slot.Value;
}

template <class... Ts>
template <class T>
T* UiComponents::Parts<Ts...>::As() const {
    const std::ptrdiff_t offset = _offsets[IndexOf<T, Ts...>()];
    if (offset == NOT_A) {
        return nullptr;
    }
    return reinterpret_cast<T*>(reinterpret_cast<char*>(_component) + offset);
}

template <class T>
T* UiComponents::As(Component* component) {
    return component == nullptr ? nullptr : Parts<T>(component).template As<T>();
}

}  // namespace Engine
