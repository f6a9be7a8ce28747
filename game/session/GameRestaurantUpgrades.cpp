/*
 * Answers questions about stations by key and acts on the station found, with no station or game
 * model held between calls. Methods that take a key share one lookup, and a station that is
 * missing or has no view gives a neutral result: false, null, an empty undo function or no action.
 * Both subscriptions return an undo function that refers to its model weakly, so it can still be
 * called once that model is gone.
 */
#include "game/session/GameRestaurantUpgrades.h"

#include "framework/model/Models.h"
#include "game/presentation/views/UnitView.h"
#include "game/presentation/views/points/BasePointView.h"
#include "game/session/GameCamera.h"
#include "game/session/GameModel.h"
#include "game/units/UnitModel.h"
#include "game/world/BasePointContainer.h"
#include "game/world/BasePointModel.h"
#include "game/world/restaurant/WaiterComponent.h"

namespace Game::Scripts {

namespace {

using GeneralTools::Model::Models;

void Follow(Engine::Transform* target) {
    // A null target leaves the camera on whatever it followed before, so callers can pass on a
    // missing view unchecked.
    if (auto* camera = GameCamera::Instance(); camera != nullptr && target != nullptr) {
        camera->Follow(target, false);
    }
}

}  // namespace

std::shared_ptr<BasePointModel> GameRestaurantUpgrades::Find(const StationKey& station) {
    const auto points = Models::Get<BasePointContainer>();
    if (!points) {
        return nullptr;
    }
    return points->Get([&station](const BasePointModel& point) {
        // Type and ID must both match, as the key consists of the pair. A registered station
        // without a view counts as not found.
        return point.Type() == station.Type && point.ID() == station.Id && point.View() != nullptr;
    });
}

std::vector<StationKey> GameRestaurantUpgrades::Stations(PointType type) {
    std::vector<StationKey> keys;
    if (const auto points = Models::Get<BasePointContainer>()) {
        for (const auto& point : points->GetPoints(type)) {
            // The same view condition as in Find, so a key listed here can be looked up while the
            // station keeps its view.
            if (point->View() != nullptr) {
                keys.push_back(StationKey{point->Type(), point->ID()});
            }
        }
    }
    return keys;
}

bool GameRestaurantUpgrades::IsBuilt(const StationKey& station) {
    const auto point = Find(station);
    // False means either not built yet or not found.
    return point && point->Builded();
}

std::shared_ptr<GameParam> GameRestaurantUpgrades::StationParam(const StationKey& station, GameParamType type,
                                                                bool create) {
    const auto point = Find(station);
    return point ? point->GetParam(type, 0.0f, create) : nullptr;
}

void GameRestaurantUpgrades::UpgradeStationParam(const StationKey& station, GameParamType type) {
    if (const auto point = Find(station)) {
        point->UpgradeParam(type);
    }
}

bool GameRestaurantUpgrades::SellsWaiter(const StationKey& station) {
    const auto point = Find(station);
    return point && point->GetComponent<WaiterComponent>() != nullptr;
}

void GameRestaurantUpgrades::BuildStation(const StationKey& station) {
    // The test makes a repeated call harmless: a finished station is not built again.
    if (const auto point = Find(station); point && !point->Builded()) {
        point->BuildPoint();
    }
}

IRestaurantUpgrades::Unhook GameRestaurantUpgrades::WhenBuilt(const StationKey& station,
                                                              std::function<void()> handler) {
    const auto point = Find(station);
    if (!point) {
        // The caller can run the undo function without a test. The handler is dropped and will not
        // run even if the station appears later.
        return [] {};
    }
    // The handler runs once: it disarms itself, and the unhook removes it (from a model that may be gone).
    auto armed = std::make_shared<bool>(true);
    const auto id = point->OnBuilded.Add([armed, handler = std::move(handler)](BasePointModel*) {
        if (*armed) {
            *armed = false;
            // The flag is cleared before this call, so a handler that raises the event again is
            // not entered twice.
            handler();
        }
    });
    std::weak_ptr<BasePointModel> weak = point;
    // The undo function shares the flag with the handler and clears it before the removal, so the
    // handler stays silent even if the event still reaches it.
    return [weak, id, armed] {
        *armed = false;
        if (const auto live = weak.lock()) {
            live->OnBuilded.Remove(id);
        }
    };
}

IRestaurantUpgrades::Unhook GameRestaurantUpgrades::OnLevelChanged(std::function<void()> handler) {
    const auto game = Models::Get<GameModel>();
    if (!game) {
        return [] {};
    }
    // Unlike the handler in WhenBuilt, this one has no run-once flag and stays subscribed until it
    // is unhooked.
    const auto id = game->OnLoadNextLevel.Add(std::move(handler));
    std::weak_ptr<GameModel> weak = game;
    return [weak, id] {
        if (const auto live = weak.lock()) {
            live->OnLoadNextLevel.Remove(id);
        }
    };
}

void GameRestaurantUpgrades::FollowStation(const StationKey& station) {
    if (const auto point = Find(station)) {
        Follow(point->View() != nullptr ? point->View()->GetTransform() : nullptr);
    }
}

void GameRestaurantUpgrades::FollowPlayer() {
    const auto game = Models::Get<GameModel>();
    // Without a game, player or view the target becomes null and the camera is left alone.
    UnitView* view = game && game->Player() ? game->Player()->View() : nullptr;
    Follow(view != nullptr ? view->CachedTransform() : nullptr);
}

}  // namespace Game::Scripts
