#include "game/session/MapModel.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "framework/tools/SceneObjectExtensionMethods.h"
#include "game/presentation/views/EnemiesGates.h"
#include "game/presentation/views/points/BasePointView.h"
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

[[maybe_unused]] const int RESET_HOOK =
    Engine::EngineLoop::AddHook(Engine::EngineLoop::Phase::Reset, [] { MapOverride().clear(); });

}  // namespace

void MapModel::SetMapOverride(std::string name) {
    MapOverride() = std::move(name);
}

void MapModel::InitView(int region) {
    const std::string name =
        MapOverride().empty() ? Engine::Format("Maps/loc-{0}", region) : "Maps/" + MapOverride();
    const Engine::SceneObject* source = Engine::Templates::LoadAsset(name);
    Engine::SceneObject* copy =
        GeneralTools::Tools::SceneObjectExtensionMethods::Copy(source, nullptr, "", true);
    MapView* view = copy != nullptr ? copy->GetComponent<MapView>() : nullptr;
    if (view == nullptr) {
        Engine::Log::Error("Can't place the map {0}", name);
        return;
    }
    SetView(view);
    view->Init(MainGame::Root());
    view->StartMe();
}

void MapModel::InitBehaviors() {
    _tileMap = std::make_unique<TileMap>(View());
    BuildRestaurantNavigation();
    _customerBehavior.Init();
}

void MapModel::BuildRestaurantNavigation() {
    // Customers and waiters walk with navigation agents; nothing else builds a navigation mesh of the map
    // yet, so a map with restaurant stations gets one over its ground tiles.
    MapView* view = View();
    if (view == nullptr || Engine::NavMesh::HasMesh()) {
        return;
    }
    const auto views = view->BasePointViews();
    const bool restaurant = std::any_of(views.begin(), views.end(), [](const BasePointView* point) {
        return point->Type() == PointType::Table || point->Type() == PointType::Waiter;
    });
    if (!restaurant) {
        return;
    }
    std::vector<Engine::NavBox> ground;
    for (BaseTile* tile : view->Owner()->GetComponentsInChildren<BaseTile>()) {
        const auto* collider = dynamic_cast<const Engine::BoxCollider*>(tile->TileCollider());
        if (collider == nullptr) {
            continue;
        }
        const glm::vec3 position = tile->GetTransform()->Position();
        ground.push_back({glm::vec3(position.x, -0.5f, position.z),
                          glm::vec3(collider->Size().x, 1.0f, collider->Size().z)});
    }
    _restaurantNavigation = Engine::NavMesh::Build(ground, {});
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
    if (_restaurantNavigation) {
        Engine::NavMesh::Clear();
        _restaurantNavigation = false;
    }
    if (_tileMap) {
        _tileMap->Clear();
        _tileMap.reset();
    }
    DestroyView();
}

void MapModel::OpenEnemiesGates() {
    if (MapView* view = View()) {
        if (EnemiesGates* gates = view->GetEnemiesGates()) {
            gates->Open();
        }
    }
}

}  // namespace Game::Scripts
