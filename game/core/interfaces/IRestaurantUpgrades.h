#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/core/enums/GameParamType.h"
#include "game/core/enums/PointType.h"
#include "game/core/numbers/GameParam.h"

namespace Game::Scripts {

// A station of the current map as the restaurant tab sees it: its type and id name it in the station
// registry, which keeps the station's model (its parameters, its built state) across level changes.
struct StationKey {
    PointType Type = PointType::None;
    int Id = 0;
    friend bool operator==(const StationKey&, const StationKey&) = default;
};

// What the restaurant tab of the upgrade window needs of the running game: the stations bound to the
// current map, their parameters, the build of a waiter post, the camera and the level changes. The
// composition layer answers for the running game; tests may answer with their own.
class IRestaurantUpgrades {
public:
    // Undoes a hook; safe to call after the hooked object has gone, and more than once.
    using Unhook = std::function<void()>;

    virtual ~IRestaurantUpgrades() = default;

    // The stations of that type bound to the current map, in the registry's order.
    virtual std::vector<StationKey> Stations(PointType type) = 0;
    virtual bool IsBuilt(const StationKey& station) = 0;
    // The station's parameter of that type; with create a missing one is added at value 0. Null for a
    // missing one, or a station the registry no longer has.
    virtual std::shared_ptr<GameParam> StationParam(const StationKey& station, GameParamType type,
                                                    bool create) = 0;
    // One level more of the station's parameter: the value of the next level, then the level.
    virtual void UpgradeStationParam(const StationKey& station, GameParamType type) = 0;
    // Whether the waiter post brings a waiter once built (it has its waiter part).
    virtual bool SellsWaiter(const StationKey& station) = 0;
    virtual void BuildStation(const StationKey& station) = 0;
    // Calls back once, when the station is built.
    virtual Unhook WhenBuilt(const StationKey& station, std::function<void()> handler) = 0;
    // Calls back after every move on to the next level, once its map stands.
    virtual Unhook OnLevelChanged(std::function<void()> handler) = 0;

    // The follow camera turns to the station's view, or back to the player's.
    virtual void FollowStation(const StationKey& station) = 0;
    virtual void FollowPlayer() = 0;
};

}  // namespace Game::Scripts
