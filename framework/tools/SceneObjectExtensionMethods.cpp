/*
 * Wraps operations on scene objects, layer masks and CPU-side images. Copying or destroying a
 * missing object logs an error, while activation, parenting and layer changes skip it silently.
 * The image methods fill a new image pixel by pixel and call Apply after the last write, leaving
 * the source as it was. ToTexture cuts a sprite out of its texture and passes the result through
 * Resize when a size is given.
 */
#include "framework/tools/SceneObjectExtensionMethods.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "framework/pooling/BaseBehaviour.h"
#include "framework/tools/Random.h"

namespace GeneralTools::Tools {
namespace {

// Maps 0 to 1 onto 0 to 255, rounded to the nearest: 0.2 gives 51, and 1.5 is clamped to give 255.
// The clamp must come before the cast, because converting a float outside the byte's range is
// undefined.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Where destination pixel i of count samples a source of size pixels: pixel centres line up, clamped to the
// first and last source pixel.
float SourceCoordinate(int i, int count, int size) {
    // Stretching 2 pixels to 4 gives -0.25, 0.25, 0.75 and 1.25, which the clamp turns into 0,
    // 0.25, 0.75 and 1.
    const float at =
        (static_cast<float>(i) + 0.5f) * static_cast<float>(size) / static_cast<float>(count) - 0.5f;
    return std::clamp(at, 0.0f, static_cast<float>(size - 1));
}

glm::vec4 ToChannels(const Engine::Rgba32& pixel) {
    return {pixel.R, pixel.G, pixel.B, pixel.A};
}

// Channels run from 0 to 255 here, as ToChannels leaves them, and not from 0 to 1 as in ToByte.
Engine::Rgba32 ToPixel(const glm::vec4& channels) {
    const auto byte = [](float channel) {
        return static_cast<uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 255.0f)));
    };
    return {byte(channels.r), byte(channels.g), byte(channels.b), byte(channels.a)};
}

}  // namespace

void SceneObjectExtensionMethods::Activate(Engine::SceneObject* object) {
    if (Engine::Exists(object)) {
        object->SetActive(true);
    }
}

void SceneObjectExtensionMethods::Deactivate(Engine::SceneObject* object) {
    if (Engine::Exists(object)) {
        object->SetActive(false);
    }
}

bool SceneObjectExtensionMethods::IsActivate(const Engine::Component* component) {
    // The existence test has to come first, since Owner() is called through the pointer.
    return Engine::Exists(component) && component->Owner()->ActiveInHierarchy();
}

Engine::SceneObject* SceneObjectExtensionMethods::Copy(const Engine::SceneObject* source,
                                                       Engine::Transform* parent, const std::string& name,
                                                       bool activate) {
    if (!Engine::Exists(source)) {
        Engine::Log::Error("Null prefab");
        return nullptr;
    }
    Engine::Transform* target = parent ? parent : source->GetTransform()->Parent();
    Engine::SceneObject* copy = Engine::Templates::Copy(*source, target);
    // Set in both cases, so the copy's own state comes from activate and not from the source.
    copy->SetActive(activate);
    if (!name.empty()) {
        copy->SetName(name);
    }
    return copy;
}

Pooling::BaseBehaviour* SceneObjectExtensionMethods::SetParent(Pooling::BaseBehaviour* behaviour,
                                                               Engine::Transform* parent,
                                                               bool worldPositionStays) {
    if (Engine::Exists(behaviour)) {
        behaviour->CachedTransform()->SetParent(parent, worldPositionStays);
    }
    // Handed back unchanged, even when it is missing and nothing was moved.
    return behaviour;
}

void SceneObjectExtensionMethods::Destroy(Engine::SceneObject* object, float delay) {
    if (!Engine::Exists(object)) {
        Engine::Log::Error("Can't destroy null obj");
        return;
    }
    if (delay > 0.0f) {
        Engine::Scene::Destroy(object, delay);
    } else {
        Engine::Scene::Destroy(object);
    }
}

void SceneObjectExtensionMethods::DestroyComponent(Engine::Component* component, float delay) {
    if (!Engine::Exists(component)) {
        Engine::Log::Error("Can't destroy null obj");
        return;
    }
    if (delay > 0.0f) {
        Engine::Scene::Destroy(component, delay);
    } else {
        Engine::Scene::Destroy(component);
    }
}

void SceneObjectExtensionMethods::DestroySceneObject(Engine::Component* component, float delay) {
    if (!Engine::Exists(component)) {
        Engine::Log::Error("Can't destroy null component");
        return;
    }
    // The whole object goes, with its other components, not just the one passed in. Destroy checks
    // the owner once more and applies the delay.
    Destroy(component->Owner(), delay);
}

std::vector<Engine::SceneObject*> SceneObjectExtensionMethods::GetChilds(const Engine::SceneObject* object) {
    std::vector<Engine::SceneObject*> children;
    if (Engine::Exists(object)) {
        for (const auto& child : object->Children()) {
            // Children() can still hold objects already marked as destroyed, so they are filtered
            // out here. The pointers returned own nothing and are valid only as long as the
            // children themselves.
            if (!child->IsDestroyed()) {
                children.push_back(child.get());
            }
        }
    }
    return children;
}

void SceneObjectExtensionMethods::SetLayerRecursively(Engine::Transform* transform, uint32_t layer) {
    if (Engine::Exists(transform)) {
        transform->Owner()->SetLayerRecursively(layer);
    }
}

void SceneObjectExtensionMethods::SetLayerRecursively(Engine::SceneObject* object, uint32_t layer) {
    if (Engine::Exists(object)) {
        object->SetLayerRecursively(layer);
    }
}

bool SceneObjectExtensionMethods::HasLayer(uint32_t mask, int layer) {
    // Modulo 32 for negative layers too, as a 32-bit shift count is taken.
    const auto bit = static_cast<uint32_t>(layer) & 31u;
    // Mask 5 with layer 2 gives 5 & 4 = 4, so true. Layer 34 also ends up at bit 2, and layer -1
    // at bit 31.
    return (mask & (1u << bit)) != 0;
}

std::vector<int> SceneObjectExtensionMethods::HasLayers(uint32_t mask) {
    std::vector<int> layers;
    // Mask 5 gives the layers 0 and 2; mask 0 gives an empty list.
    for (int layer = 0; layer < 32; ++layer) {
        if (HasLayer(mask, layer)) {
            layers.push_back(layer);
        }
    }
    return layers;
}

int SceneObjectExtensionMethods::GetRandom(const RangeInt& range) {
    // Length serves as the exclusive upper bound and not as a count: Start 2 and Length 5 give 2,
    // 3 or 4.
    return Random::Range(range.Start, range.Length);
}

Engine::Image SceneObjectExtensionMethods::CopyAndRotate(const Engine::Image& texture) {
    const int width = texture.Width();
    const int height = texture.Height();
    Engine::Image rotated(height, width);
    // x runs over the source's height and y over its width, because the two are swapped in the
    // result. For a source 3 wide and 2 high, (0, 0) reads (2, 0) and (1, 2) reads (0, 1), so the
    // source's row 0 becomes column 0, read from its far end.
    for (int x = 0; x < height; ++x) {
        for (int y = 0; y < width; ++y) {
            rotated.SetPixel(x, y, texture.GetPixel(width - 1 - y, x));
        }
    }
    rotated.Apply();
    return rotated;
}

Engine::Image SceneObjectExtensionMethods::CopyAndColorize(const Engine::Image& texture,
                                                           const glm::vec4& color) {
    // Only the size is taken from the source; its pixels and their alpha do not carry over.
    Engine::Image colored(texture.Width(), texture.Height());
    const Engine::Rgba32 pixel{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (int y = 0; y < colored.Height(); ++y) {
        for (int x = 0; x < colored.Width(); ++x) {
            colored.SetPixel(x, y, pixel);
        }
    }
    colored.Apply();
    return colored;
}

Engine::Image SceneObjectExtensionMethods::Resize(const Engine::Image& texture, int width, int height) {
    Engine::Image resized(width, height);
    // An empty source has no pixel to read, and SourceCoordinate would pass std::clamp an upper
    // bound of -1 below its lower bound of 0, which is undefined. The result then keeps the pixels
    // it was created with.
    if (texture.Width() > 0 && texture.Height() > 0) {
        // A target height of 0 skips this loop, and a width of 0 the inner one, so
        // SourceCoordinate does not divide by zero.
        for (int y = 0; y < resized.Height(); ++y) {
            const float sy = SourceCoordinate(y, resized.Height(), texture.Height());
            // sy is never negative, so the cast rounds down. At the last row y1 stays equal to y0,
            // which keeps GetPixel inside the image.
            const int y0 = static_cast<int>(sy);
            const int y1 = std::min(y0 + 1, texture.Height() - 1);
            for (int x = 0; x < resized.Width(); ++x) {
                const float sx = SourceCoordinate(x, resized.Width(), texture.Width());
                const int x0 = static_cast<int>(sx);
                const int x1 = std::min(x0 + 1, texture.Width() - 1);
                // The fraction is the weight of the right-hand pixel. A row of 0 and 100 stretched
                // to 4 pixels becomes 0, 25, 75, 100.
                const float fx = sx - static_cast<float>(x0);
                const glm::vec4 bottom =
                    glm::mix(ToChannels(texture.GetPixel(x0, y0)), ToChannels(texture.GetPixel(x1, y0)), fx);
                const glm::vec4 top =
                    glm::mix(ToChannels(texture.GetPixel(x0, y1)), ToChannels(texture.GetPixel(x1, y1)), fx);
                // Both rows are blended along x first, then with each other by the fraction of sy.
                // Rounding to bytes waits until this last step, so it happens once per pixel.
                resized.SetPixel(x, y, ToPixel(glm::mix(bottom, top, sy - static_cast<float>(y0))));
            }
        }
    }
    resized.Apply();
    return resized;
}

const Engine::AnimationClip* SceneObjectExtensionMethods::GetAnimation(const Engine::Animator* stateMachine,
                                                                       std::string_view name) {
    if (!Engine::Exists(stateMachine)) {
        return nullptr;
    }
    const Engine::AnimatorController* controller = stateMachine->Controller();
    // An animator read from a template knows its state machine by name until it is first enabled; the
    // loaded asset is shared and kept, so the clip outlives this call.
    std::shared_ptr<const Engine::AnimatorController> loaded;
    // A state machine already attached takes precedence; the name is tried only without one, and
    // an empty name loads nothing.
    if (controller == nullptr && !stateMachine->ControllerName().empty()) {
        loaded = Engine::AnimatorController::Load(stateMachine->ControllerName());
        controller = loaded.get();
    }
    // The null test covers both an animator with neither a state machine nor a name and a load
    // that returned nothing.
    return controller != nullptr ? controller->FindClip(name) : nullptr;
}

glm::vec3 SceneObjectExtensionMethods::ToPoint3(const Engine::Ray& ray) {
    return ray.Origin;
}

glm::vec2 SceneObjectExtensionMethods::ToPoint2(const Engine::Ray& ray) {
    return {ray.Origin.x, ray.Origin.y};
}

std::optional<Engine::Image> SceneObjectExtensionMethods::ToTexture(const Engine::Sprite* sprite,
                                                                    std::optional<glm::ivec2> size) {
    if (sprite == nullptr || !sprite->Texture) {
        return std::nullopt;
    }
    const Engine::Texture& texture = *sprite->Texture;
    // The rectangle is in whole texture pixels; a cast takes its whole part.
    const int left = static_cast<int>(sprite->Rect.x);
    const int bottom = static_cast<int>(sprite->Rect.y);
    // z and w hold the rectangle's size, not its far corner.
    const int width = static_cast<int>(sprite->Rect.z);
    const int height = static_cast<int>(sprite->Rect.w);
    Engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The offset moves image coordinates into the texture: with a corner at (16, 32),
            // pixel (0, 0) reads (16, 32) and (3, 1) reads (19, 33).
            const Engine::Color color = texture.GetPixel(left + x, bottom + y);
            image.SetPixel(x, y, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
        }
    }
    image.Apply();
    if (size) {
        // Resizing after the cut keeps neighbouring parts of the texture from blending into the
        // edges, since Resize sees only the sprite's own pixels.
        return Resize(image, size->x, size->y);
    }
    return image;
}

}  // namespace GeneralTools::Tools
