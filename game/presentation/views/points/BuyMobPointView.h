/*
 * Adds to the common station a link to a barracks view, a spawn transform and a second pad, all
 * read through getters.
 */
#pragma once

#include <tuple>

#include "game/presentation/views/points/ArmyPointView.h"

namespace Game::Scripts {

// The soldier shop: the barracks it fills, where bought soldiers appear and its buy pad.
class BuyMobPointView : public BasePointView {
public:
    // Null when no barracks is linked or its view is gone.
    ArmyPointView* Army() const { return _army.Get(); }
    Engine::Transform* SpawnPoint() const { return _spawnPoint.Get(); }
    InteractiveView* BuyInteractive() const { return _buyInteractive.Get(); }

    // This static Fields hides the base's, so the base list is joined in; otherwise the common
    // station fields would be missing here.
    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePointView::Fields(),
            std::tuple{Engine::Field("_army", &BuyMobPointView::_army),
                       Engine::Field("_spawnPoint", &BuyMobPointView::_spawnPoint),
                       Engine::Field("_buyInteractive", &BuyMobPointView::_buyInteractive)});
    }

private:
    Engine::Ref<ArmyPointView> _army;
    Engine::Ref<Engine::Transform> _spawnPoint;
    Engine::Ref<InteractiveView> _buyInteractive;
};

}  // namespace Game::Scripts
