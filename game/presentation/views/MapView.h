#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/model/BaseView.h"
#include "game/presentation/views/EnemiesGates.h"
#include "game/presentation/views/PointsOpenMap.h"
#include "game/presentation/views/points/BasePointView.h"

namespace Game::Scripts {

// The root of a region's map template: the spots the game needs (the player's spawn point, the first
// tutorial's coin spot, the restaurant layer's spots) and the enemy gates. The tiles, stations and pads
// stand below it.
class MapView : public GeneralTools::Model::BaseView {
public:
    // Makes the map a child of parent keeping its world placement, collects the station views standing
    // on its active objects (scene order), then initialises the view.
    void Init(Engine::Transform* parent);
    using BaseView::Init;

    int Id() const { return _id; }
    Engine::Transform* PlayerSpawnPoint() const { return _playerSpawnPoint.Get(); }
    Engine::Transform* CustomerSpawnPoint() const { return _customerSpawnPoint.Get(); }
    Engine::Transform* CustomerOutPoint() const { return _customerOutPoint.Get(); }
    const std::vector<Engine::Ref<Engine::Transform>>& WaiterWaitPoints() const { return _waiterWaitPoints; }
    Engine::Transform* TutorialSpawnSoft() const { return _tutorialSpawnSoft.Get(); }
    EnemiesGates* GetEnemiesGates() const { return _enemiesGates.Get(); }
    // The active station views of the map, as collected by Init; an entry reads null once its view is gone.
    std::vector<BasePointView*> BasePointViews() const;
    // The progressive reveal of the map's stations, when the map has one; nothing starts it in this game.
    Game::Scripts::PointsOpenMap* PointsOpenMap() const { return _pointsOpenMap.Get(); }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_id", &MapView::_id),
                          Engine::Field("_playerSpawnPoint", &MapView::_playerSpawnPoint),
                          Engine::Field("_customerSpawnPoint", &MapView::_customerSpawnPoint),
                          Engine::Field("_customerOutPoint", &MapView::_customerOutPoint),
                          Engine::Field("_waiterWaitPoints", &MapView::_waiterWaitPoints),
                          Engine::Field("_tutorialSpawnSoft", &MapView::_tutorialSpawnSoft),
                          Engine::Field("_enemiesGates", &MapView::_enemiesGates),
                          Engine::Field("PointsOpenMap", &MapView::_pointsOpenMap)};
    }

private:
    int _id = 0;
    Engine::Ref<Engine::Transform> _playerSpawnPoint;
    Engine::Ref<Engine::Transform> _customerSpawnPoint;
    Engine::Ref<Engine::Transform> _customerOutPoint;
    std::vector<Engine::Ref<Engine::Transform>> _waiterWaitPoints;
    Engine::Ref<Engine::Transform> _tutorialSpawnSoft;
    Engine::Ref<EnemiesGates> _enemiesGates;
    std::vector<Engine::Ref<BasePointView>> _basePointViews;
    Engine::Ref<Game::Scripts::PointsOpenMap> _pointsOpenMap;
};

}  // namespace Game::Scripts
