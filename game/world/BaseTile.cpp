/*
 * Switches a map tile between locked, unlocked, enabled and disabled looks by toggling its scene
 * objects, lock collider, pad and material. Init has to run first, because it captures the
 * material that Enable later puts back. Whether the tile counts as opened comes from the model's
 * record when there is one, otherwise from the tile's own data.
 */
#include "game/world/BaseTile.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "game/presentation/views/InteractiveView.h"
#include "game/world/TileModel.h"

namespace Game::Scripts {

namespace {

// The neighbour search looks at the default layer only.
constexpr uint32_t DEFAULT_LAYER_MASK = 1;

// Channels are clamped to 0..1 before scaling, so an overbright value cannot wrap in eight bits.
// Rounding is to nearest: 0.5 gives 127.5 and becomes 128.
Color32 ToColor32(const Engine::Color& color) {
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void EnableCollider(Engine::Collider* collider, bool enabled) {
    if (collider) {
        collider->SetEnabled(enabled);
    }
}

}  // namespace

void BaseTile::Init() {
    if (auto* renderer = _renderer.Get()) {
        _defaultMaterial = renderer->Material();
        DefaultColor = ToColor32(_defaultMaterial->GetColor());
    }
    ViewWithModel::Init();
}

bool BaseTile::RecordOpened() const {
    if (const auto model = Model(); model && model->Data()) {
        return model->Data()->Opened;
    }
    return _data && _data->Opened;
}

void BaseTile::Unlock() {
    // The lock collider goes off before the early return, so a tile already open in its own data
    // stops blocking too.
    EnableCollider(_lockCollider.Get(), false);
    if (_data && _data->Opened) {
        return;
    }
    SetActive(_tileObject.Get(), true);
    // After a reload the live record is the saved one, not the map's: a tile open by it keeps its pad off.
    if (auto* pad = _interactiveView.Get(); pad && !RecordOpened()) {
        pad->Owner()->SetActive(true);
    }
}

void BaseTile::ShowPoints(bool show) {
    for (const auto& point : _points) {
        SetActive(point.Get(), show);
    }
}

// Unlock does not undo all of this: the points hidden here stay hidden until ShowPoints(true).
void BaseTile::Lock() {
    SetActive(_tileObject.Get(), false);
    ShowPoints(false);
    EnableCollider(_lockCollider.Get(), true);
    if (auto* pad = _interactiveView.Get()) {
        pad->Deactivate();
    }
}

void BaseTile::Enable() {
    if (auto* renderer = _renderer.Get(); renderer && _defaultMaterial) {
        renderer->SetSharedMaterial(_defaultMaterial);
    }
}

void BaseTile::Disable() {
    if (auto* renderer = _renderer.Get()) {
        renderer->SetSharedMaterial(Engine::Materials::Get(_disableMaterial));
    }
}

void BaseTile::GetNeighbors() {
    Neighbors.clear();
    glm::vec3 centre = GetTransform()->Position();
    if (auto* collider = _tileCollider.Get()) {
        // Size is the full extent, so half of it lifts the centre: a collider 2 high raises it by
        // 1.
        centre.y += collider->Bounds().Size.y * 0.5f;
    }
    for (Engine::Collider* found :
         Engine::Physics::OverlapSphere(centre, NeighborCastRadius, DEFAULT_LAYER_MASK)) {
        // Only the direct parent is searched, so a tile is found through colliders on its
        // immediate children.
        Engine::SceneObject* parent = found->Owner()->Parent();
        if (parent == nullptr) {
            continue;
        }
        if (auto* tile = parent->GetComponent<BaseTile>(); tile != nullptr && tile != this) {
            Neighbors.emplace_back(tile);
        }
    }
}

void BaseTile::SetColor(const Engine::Color& color) {
    if (auto* renderer = _renderer.Get()) {
        // This changes the material currently assigned, so other renderers sharing it change too;
        // DefaultColor keeps the value read in Init.
        renderer->SharedMaterial()->SetColor(color);
    }
}

Engine::Color BaseTile::GetColor() const {
    if (auto* renderer = _renderer.Get()) {
        return renderer->SharedMaterial()->GetColor();
    }
    return Engine::Color::White();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::BaseTile)
