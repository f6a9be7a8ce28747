#pragma once

#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/tools/RangeInt.h"

namespace Engine {
class Animator;
struct AnimationClip;
struct Ray;
struct Sprite;
}  // namespace Engine

namespace GeneralTools::Pooling {
class BaseBehaviour;
}

namespace GeneralTools::Tools {

// Helpers over scene objects and CPU-side textures that the framework and the game call instead of the
// engine directly. Missing objects are reported with an error and the call does nothing.
class SceneObjectExtensionMethods {
public:
    static void Activate(Engine::SceneObject* object);
    template <std::derived_from<Engine::Component> T>
    static T* Activate(T* component) {
        SetActive(component, true);
        return component;
    }
    static void Deactivate(Engine::SceneObject* object);
    template <std::derived_from<Engine::Component> T>
    static T* Deactivate(T* component) {
        SetActive(component, false);
        return component;
    }
    template <std::derived_from<Engine::Component> T>
    static T* SetActive(T* component, bool active) {
        if (Engine::Exists(component)) {
            component->Owner()->SetActive(active);
        }
        return component;
    }
    // Whether the component's object is active in the scene, its parents included.
    static bool IsActivate(const Engine::Component* component);

    // A copy of source under parent (under the source's own parent when null: for a template asset that is
    // the top level of the scene) with the source's local placement, set active or inactive, named name
    // when it is not empty (else it keeps the source's name). "Null prefab" and null for a missing source.
    static Engine::SceneObject* Copy(const Engine::SceneObject* source, Engine::Transform* parent = nullptr,
                                     const std::string& name = "", bool activate = true);
    // The same for the component's object; returns the copy's component of the same exact type.
    template <std::derived_from<Engine::Component> T>
    static T* Copy(const T* component, Engine::Transform* parent = nullptr, const std::string& name = "",
                   bool activate = true) {
        if (!Engine::Exists(component)) {
            Engine::Log::Error("Null prefab");
            return nullptr;
        }
        Engine::SceneObject* copy = Copy(component->Owner(), parent, name, activate);
        return copy ? static_cast<T*>(copy->GetComponentOfExactType(typeid(*component))) : nullptr;
    }

    // Moves the behaviour under parent, keeping its world placement or its local one.
    static Pooling::BaseBehaviour* SetParent(Pooling::BaseBehaviour* behaviour, Engine::Transform* parent,
                                             bool worldPositionStays);

    // Destroys after delay seconds of scaled time when delay > 0, else at the end of the frame.
    static void Destroy(Engine::SceneObject* object, float delay = 0.0f);
    template <std::derived_from<Engine::Component> T>
    static void Destroy(Engine::SceneObject* object, float delay = 0.0f) {
        if (!Engine::Exists(object)) {
            Engine::Log::Error("Can't destroy null obj");
            return;
        }
        DestroyComponent(object->GetComponent<T>(), delay);
    }
    static void DestroyComponent(Engine::Component* component, float delay = 0.0f);
    static void DestroySceneObject(Engine::Component* component, float delay = 0.0f);

    // The direct children, in order.
    static std::vector<Engine::SceneObject*> GetChilds(const Engine::SceneObject* object);
    // The layer of the object and of every object below it, inactive ones included.
    static void SetLayerRecursively(Engine::Transform* transform, uint32_t layer);
    static void SetLayerRecursively(Engine::SceneObject* object, uint32_t layer);
    // Whether the bit of the layer (taken modulo 32) is set in the mask.
    static bool HasLayer(uint32_t mask, int layer);
    // The layers 0 to 31 whose bits are set, ascending.
    static std::vector<int> HasLayers(uint32_t mask);

    // The ray's origin, as a 3D point or as its x and y.
    static glm::vec3 ToPoint3(const Engine::Ray& ray);
    static glm::vec2 ToPoint2(const Engine::Ray& ray);

    // Random::Range(range.Start, range.Length).
    static int GetRandom(const RangeInt& range);

    // The first clip of the animator's state machine with that name; null for a missing animator, one
    // without a state machine, or no such clip. The clip belongs to the shared state machine asset.
    static const Engine::AnimationClip* GetAnimation(const Engine::Animator* stateMachine,
                                                     std::string_view name);

    // A new image with width and height swapped: the pixel at (x, y) is the source's pixel at
    // (width - 1 - y, x). Applied.
    static Engine::Image CopyAndRotate(const Engine::Image& texture);
    // A new image of the same size with every pixel the colour (components 0 to 1). Applied.
    static Engine::Image CopyAndColorize(const Engine::Image& texture, const glm::vec4& color);
    // The pixels of the sprite's rectangle of its texture as a new image, applied; resized to size (width,
    // height) when one is given. None for a missing sprite or one without a texture.
    static std::optional<Engine::Image> ToTexture(const Engine::Sprite* sprite,
                                                  std::optional<glm::ivec2> size = std::nullopt);
    // The image resampled bilinearly (pixel centres, edges clamped) to width by height. Applied.
    static Engine::Image Resize(const Engine::Image& texture, int width, int height);
};

}  // namespace GeneralTools::Tools
