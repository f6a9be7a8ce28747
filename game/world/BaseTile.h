#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/model/ViewWithModel.h"
#include "game/core/balance/Color32.h"
#include "game/core/save/TileData.h"
#include "game/presentation/views/BaseInteractableObject.h"
#include "game/presentation/views/InteractiveView.h"

namespace Game::Scripts {

class TileModel;

// The view of a ground tile in the map: its visible ground, its colliders (the tile's own, which the
// neighbour search finds, and the lock that blocks a locked tile), its paying-in pad and its initial
// record. The colliders are direct children of the tile's object, on the default layer.
class BaseTile : public GeneralTools::Model::ViewWithModel<TileModel> {
public:
    // The material's colour, taken at Init; the day tint returns to it.
    Color32 DefaultColor;
    // Filled by GetNeighbors: the tiles whose colliders touch the search sphere, once per collider.
    std::vector<Engine::Ref<BaseTile>> Neighbors;
    // Metres; reaches the neighbouring tiles' edges.
    float NeighborCastRadius = 1.0f;

    // Keeps the renderer's material as the default one and its colour.
    void Init() override;
    // Unlocked: the lock collider is off, and a tile whose record is not open shows its ground and pad.
    void Unlock();
    // Locked: the ground hidden, the lock collider on, the pad off.
    void Lock();
    // The default material (an open tile).
    void Enable();
    // The dimmed material (a tile that is not open).
    void Disable();
    void GetNeighbors();
    // Shows or hides the stations standing on the tile: they show only once it is open.
    void ShowPoints(bool show);
    // The colour of the ground's current material.
    void SetColor(const Engine::Color& color);
    Engine::Color GetColor() const;

    Engine::Collider* TileCollider() const { return _tileCollider.Get(); }
    // The initial record from the map.
    const std::shared_ptr<TileData>& Data() const { return _data; }
    Engine::MeshRenderer* Renderer() const { return _renderer.Get(); }
    InteractiveView* GetInteractiveView() const { return _interactiveView.Get(); }
    Engine::SceneObject* TileObject() const { return _tileObject.Get(); }
    Engine::Collider* LockCollider() const { return _lockCollider.Get(); }
    // The views of the objects that stand on the tile, inactive ones included; their models are made when
    // the tile opens. An entry reads null once its view is gone.
    const std::vector<Engine::Ref<BaseInteractableObject>>& InteractableObjects() const {
        return _interactableObjects;
    }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_renderer", &BaseTile::_renderer),
                          Engine::Field("_tileObject", &BaseTile::_tileObject),
                          Engine::Field("_tileCollider", &BaseTile::_tileCollider),
                          Engine::Field("_lockCollider", &BaseTile::_lockCollider),
                          Engine::Field("_interactiveView", &BaseTile::_interactiveView),
                          Engine::Field("_disableMaterial", &BaseTile::_disableMaterial),
                          Engine::Field("_data", &BaseTile::_data),
                          Engine::Field("_interactableObjects", &BaseTile::_interactableObjects),
                          Engine::Field("_points", &BaseTile::_points),
                          FRONTIER_FIELD(BaseTile, NeighborCastRadius)};
    }

private:
    // Whether the tile is open by its live record: the bound model's (the saved one after a reload),
    // else the map's.
    bool RecordOpened() const;

    Engine::Ref<Engine::MeshRenderer> _renderer;
    Engine::Ref<Engine::SceneObject> _tileObject;
    Engine::Ref<Engine::Collider> _tileCollider;
    Engine::Ref<Engine::Collider> _lockCollider;
    Engine::Ref<InteractiveView> _interactiveView;
    std::shared_ptr<Engine::Material> _defaultMaterial;
    // The name of the dimmed material.
    std::string _disableMaterial = "GroundLocked";
    std::shared_ptr<TileData> _data = std::make_shared<TileData>();
    std::vector<Engine::Ref<BaseInteractableObject>> _interactableObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> _points;
};

}  // namespace Game::Scripts
