#pragma once

#include "game/core/interfaces/IRestaurantUpgrades.h"

namespace Game::Scripts {

class BasePointModel;

// The running game's answers for the restaurant tab: the station registry of the model registry, the game
// model's level changes and the follow camera, all taken at every call. Stations are those bound to the
// current map's views; without a registry there are none.
class GameRestaurantUpgrades final : public IRestaurantUpgrades {
public:
    std::vector<StationKey> Stations(PointType type) override;
    bool IsBuilt(const StationKey& station) override;
    std::shared_ptr<GameParam> StationParam(const StationKey& station, GameParamType type,
                                            bool create) override;
    void UpgradeStationParam(const StationKey& station, GameParamType type) override;
    bool SellsWaiter(const StationKey& station) override;
    void BuildStation(const StationKey& station) override;
    Unhook WhenBuilt(const StationKey& station, std::function<void()> handler) override;
    Unhook OnLevelChanged(std::function<void()> handler) override;
    void FollowStation(const StationKey& station) override;
    void FollowPlayer() override;

private:
    static std::shared_ptr<BasePointModel> Find(const StationKey& station);
};

}  // namespace Game::Scripts
