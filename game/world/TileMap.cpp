#include "game/world/TileMap.h"

#include "engine/tween/Tweens.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/EnemiesGates.h"
#include "game/presentation/views/MapView.h"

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
        _openHandlers.push_back(tile->OnTileOpen.Add([this](ITile* opened) { TileOpened(opened); }));
        tile->SetView(views[i]);
        tile->SetId(id);
        tile->Init();
        tile->Data()->Id = id;
    }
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
    // Station characters met in an earlier region join their stations once the station characters exist.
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
    for (size_t i = 0; i < _tiles.size(); ++i) {
        if (i < _openHandlers.size()) {
            _tiles[i]->OnTileOpen.Remove(_openHandlers[i]);
        }
        _tiles[i]->Dispose();
    }
    _openHandlers.clear();
    _tiles.clear();
}

void TileMap::TileOpened(ITile* tile) {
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
