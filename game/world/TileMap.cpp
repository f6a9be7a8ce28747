/*
 * Turns the tile views under a map into running tile models and handles what concerns them
 * together: updates, the day and night tint, the station characters and the teardown. Tiles are
 * built in two passes, Init for all and then Start for all. _tiles and _openHandlers are parallel
 * vectors matched by index, so their entries are added and cleared together. An opening tile comes
 * back through TileOpened, which passes it on to the map's own listeners and opens the enemies'
 * gates if the tile is marked as the last.
 */
#include "game/world/TileMap.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/EnemiesGates.h"
#include "game/presentation/views/MapView.h"
#include "game/presentation/views/NPCInteractableObject.h"
#include "game/world/NPCComponent.h"

namespace Game::Scripts {

TileMap::TileMap(MapView* map) : _map(map) {
    _actionHandler = GeneralTools::AppEventsProvider::Action().Add(
        [this](const GeneralTools::AppEvent& type, const GeneralTools::AppEventParameters& parameters) {
            OnAction(type, parameters);
        });
    InitTiles(map);
}

TileMap::~TileMap() {
    Clear();
}

void TileMap::InitTiles(MapView* map) {
    if (map == nullptr) {
        return;
    }
    const auto views = map->Owner()->GetComponentsInChildren<BaseTile>();
    for (size_t i = 0; i < views.size(); ++i) {
        auto tile = GetTile(true);
        const int id = static_cast<int>(i);
        // The handler is added before Init, because a tile whose record is already open raises
        // OnTileOpen inside Init.
        _openHandlers.push_back(tile->OnTileOpen.Add([this](ITile* opened) { TileOpened(opened); }));
        tile->SetView(views[i]);
        // Init looks up the saved record by id, so the id comes first. Init may also swap the
        // record, so the id is written again into the one the tile ended up with.
        tile->SetId(id);
        tile->Init();
        tile->Data()->Id = id;
    }
    // Start reads the records of neighbouring tiles, which are settled only once every tile has
    // been through Init.
    for (const auto& tile : _tiles) {
        tile->Start();
    }
    SpawnNPC();
}

std::shared_ptr<TileModel> TileMap::GetTile(bool create) {
    if (!create) {
        return nullptr;
    }
    return _tiles.emplace_back(std::make_shared<TileModel>());
}

void TileMap::SpawnNPC() {
    SpawnNPC(NPCType::Blacksmith);
    SpawnNPC(NPCType::Instructor);
}

// Places a character whose Open flag is set and whose Spawned flag is not. Spawned is set last, so
// a missing arrival point or template leaves it unset.
void TileMap::SpawnNPC(NPCType type) {
    IGameServices& services = GameServices::Current();
    const NPCComponent::Flags flags = NPCComponent::FlagsOf(type);
    if (!services.HasFlag(flags.Open) || services.HasFlag(flags.Spawned)) {
        return;
    }
    Engine::Transform* arrival = NPCComponent::ArrivalPoint(type);
    if (arrival == nullptr) {
        return;
    }
    auto* copy = GeneralTools::Pooling::TemplateRegistry::CopyTemplate<NPCInteractableObject>(
        [type](const NPCInteractableObject& candidate) { return candidate.NpcType == type; },
        services.UnitRoot(), "", true);
    if (copy == nullptr) {
        Engine::Log::Error("No template of the {0}", Engine::EnumName(type));
        return;
    }
    if (Engine::NavMeshAgent* agent = copy->Agent()) {
        agent->Warp(arrival->Position());
    } else {
        copy->GetTransform()->SetPosition(arrival->Position());
    }
    NPCComponent::FaceOrigin(*copy->GetTransform(), 0.0f);
    _npcCopies.emplace_back(copy->Owner());
    services.SetFlag(flags.Spawned);
}

void TileMap::Update(float deltaTime) {
    for (size_t i = 0; i < _tiles.size(); ++i) {
        _tiles[i]->Update(deltaTime);
    }
}

void TileMap::Clear() {
    if (_actionHandler != 0) {
        GeneralTools::AppEventsProvider::Action().Remove(_actionHandler);
        _actionHandler = 0;
    }
    // Each tile drops the map's handler before it is disposed, since shared pointers from Tiles()
    // can keep a tile alive longer than this map.
    for (size_t i = 0; i < _tiles.size(); ++i) {
        if (i < _openHandlers.size()) {
            _tiles[i]->OnTileOpen.Remove(_openHandlers[i]);
        }
        _tiles[i]->Dispose();
    }
    _openHandlers.clear();
    _tiles.clear();
    // A region's station characters do not stand in the next region: the copies leave with their map.
    for (const auto& copy : _npcCopies) {
        if (Engine::SceneObject* object = copy.Get()) {
            Engine::Scene::Destroy(object);
        }
    }
    _npcCopies.clear();
}

void TileMap::TileOpened(ITile* tile) {
    // A tile reports only its first opening to the map. The id stays in its slot so that the two
    // vectors keep matching.
    for (size_t i = 0; i < _tiles.size() && i < _openHandlers.size(); ++i) {
        if (_tiles[i].get() == tile) {
            tile->OnTileOpen.Remove(_openHandlers[i]);
        }
    }
    OnTileOpen.Invoke(tile);
    if (tile->Data()->IsLast) {
        if (MapView* map = _map.Get()) {
            if (EnemiesGates* gates = map->GetEnemiesGates()) {
                gates->Open();
            }
        }
    }
}

void TileMap::OnAction(const GeneralTools::AppEvent& type,
                       const GeneralTools::AppEventParameters& /*parameters*/) {
    if (type.Is(GameEvents::StartDay)) {
        for (const auto& tile : _tiles) {
            if (!tile->IsClosed() && tile->View()) {
                const Color32 day = tile->View()->DefaultColor;
                TintTile(*tile, Engine::Color::FromBytes(day.r, day.g, day.b, day.a));
            }
        }
    } else if (type.Is(GameEvents::StartNight)) {
        for (const auto& tile : _tiles) {
            // Closed tiles are skipped; one that opens later in the night takes the night colour
            // in its own OnOpened.
            if (!tile->IsClosed()) {
                TintTile(*tile, GameServices::Tiles().NightColor());
            }
        }
    }
}

void TileMap::TintTile(TileModel& tile, const Engine::Color& color) {
    BaseTile* view = tile.View();
    if (view == nullptr) {
        return;
    }
    // The tween can outlast the view, so it holds a reference, checks it on each step and leaves a
    // destroyed view alone.
    Engine::Ref<BaseTile> target(view);
    Engine::Tweens::To<Engine::Color>(
        [target] { return target ? target->GetColor() : Engine::Color::White(); },
        [target](const Engine::Color& value) {
            if (target) {
                target->SetColor(value);
            }
        },
        color, GameServices::Tiles().TransitionTime())
        .SetTarget(view);
}

}  // namespace Game::Scripts
