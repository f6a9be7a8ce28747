/*
 * Places a region's map and keeps the navigation mesh in step with its ground. InitView copies the
 * template and makes it the view; InitBehaviors then works on that view, so it comes second;
 * Destroy takes both down again. The ground of the last successful build is remembered outside the
 * model, which lets PrepareNavigation do the costly build from the asset early and lets InitView
 * skip it when the boxes match.
 */
#include "game/session/MapModel.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "framework/tools/SceneObjectExtensionMethods.h"
#include "game/presentation/views/EnemiesGates.h"
#include "game/session/EnemyBase.h"
#include "game/session/MainGame.h"
#include "game/world/BaseTile.h"
#include "game/world/TileMap.h"

namespace Game::Scripts {

MapModel::MapModel() = default;
MapModel::~MapModel() = default;

GeneralTools::Model::BaseModel* MapModel::Init() {
    return this;
}

namespace {

std::string& MapOverride() {
    static std::string name;
    return name;
}

// The ground the navigation mesh was last built from.
std::vector<Engine::NavBox>& BuiltGround() {
    static std::vector<Engine::NavBox> ground;
    return ground;
}

// Both values are function statics and outlive every MapModel, so a reset has to clear them, or
// the next game would start with the old override and the old ground.
[[maybe_unused]] const int RESET_HOOK = Engine::EngineLoop::AddHook(Engine::EngineLoop::Phase::Reset, [] {
    MapOverride().clear();
    BuiltGround().clear();
});

}  // namespace

void MapModel::SetMapOverride(std::string name) {
    MapOverride() = std::move(name);
}

std::string MapModel::MapAssetName(int region) {
    // Region 3 gives "Maps/loc-3"; with the override "test" the result is "Maps/test" for every
    // region.
    return MapOverride().empty() ? Engine::Format("Maps/loc-{0}", region) : "Maps/" + MapOverride();
}

void MapModel::InitView(int region) {
    const std::string name = MapAssetName(region);
    const Engine::SceneObject* source = Engine::Templates::LoadAsset(name);
    Engine::SceneObject* copy =
        GeneralTools::Tools::SceneObjectExtensionMethods::Copy(source, nullptr, "", true);
    MapView* view = copy != nullptr ? copy->GetComponent<MapView>() : nullptr;
    // Checked before SetView, so a failed placement leaves the model with the view it had.
    if (view == nullptr) {
        Engine::Log::Error("Can't place the map {0}", name);
        return;
    }
    SetView(view);
    view->Init(MainGame::Root());
    view->StartMe();
    BuildNavigationMesh(*view);
}

namespace {

// Compares box by box in order and with exact values. Lists of different length are unequal, and
// so are the same boxes in another order, which costs a rebuild but never keeps a wrong mesh.
bool SameGround(const std::vector<Engine::NavBox>& a, const std::vector<Engine::NavBox>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.Center == y.Center && x.Size == y.Size && x.YawDegrees == y.YawDegrees;
    });
}

}  // namespace

void MapModel::BuildNavigationMesh(const MapView& view) {
    // Enemies walk the whole ground of the region, every tile's slab, open or not.
    std::vector<Engine::NavBox> ground;
    for (const BaseTile* tile : view.GetComponentsInChildren<BaseTile>(true)) {
        if (const Engine::Collider* slab = tile->TileCollider()) {
            const Engine::ColliderBounds bounds = slab->Bounds();
            ground.push_back(Engine::NavBox{bounds.Center, bounds.Size, 0.0f});
        }
    }
    // The loader builds the mesh from the map's asset ahead of placing it: the same ground needs no second
    // build.
    if (ground.empty() || (Engine::NavMesh::HasMesh() && SameGround(ground, BuiltGround()))) {
        return;
    }
    // The ground is remembered only when the build succeeds, so after a failure the next call with
    // the same boxes tries again.
    if (Engine::NavMesh::Build(ground, {})) {
        BuiltGround() = std::move(ground);
    }
}

// Reads the tiles straight from the template without making a copy. A missing template or one
// without a MapView is passed over silently here; InitView reports it when the map is placed.
void MapModel::PrepareNavigation(const std::string& mapAsset) {
    const Engine::SceneObject* asset = Engine::Templates::LoadAsset(mapAsset);
    if (const MapView* view = asset != nullptr ? asset->GetComponent<MapView>() : nullptr) {
        BuildNavigationMesh(*view);
    }
}

// Needs the view that InitView has set, since both the camp and the tile map are taken from it.
void MapModel::InitBehaviors() {
    if (EnemyBase* camp = Camp()) {
        camp->InitEnemies();
    }
    _tileMap = std::make_unique<TileMap>(View());
    _customerBehavior.Init();
}

void MapModel::Update(float deltaTime) {
    MapView* view = View();
    if (view == nullptr) {
        return;
    }
    if (_tileMap) {
        _tileMap->Update(deltaTime);
    }
    _customerBehavior.Update();
    view->UpdateMe(deltaTime);
    ModelWithView::Update(deltaTime);
}

void MapModel::Destroy() {
    _customerBehavior.Clear();
    if (_tileMap) {
        _tileMap->Clear();
        _tileMap.reset();
    }
    // The camp is looked up through the view, so it must be cleared before DestroyView; afterwards
    // Camp would find nothing and the clearing would be skipped.
    if (EnemyBase* camp = Camp()) {
        camp->Clear();
    }
    DestroyView();
}

// Searched anew on each call rather than stored, so the answer follows the view when another map
// is placed.
EnemyBase* MapModel::Camp() const {
    const MapView* view = View();
    return view != nullptr ? view->GetComponentInChildren<EnemyBase>() : nullptr;
}

void MapModel::OpenEnemiesGates() {
    if (MapView* view = View()) {
        if (EnemiesGates* gates = view->GetEnemiesGates()) {
            gates->Open();
        }
    }
}

}  // namespace Game::Scripts
