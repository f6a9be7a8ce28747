#pragma once

#include <tuple>
#include <vector>

#include "game/presentation/views/points/TurretPointView.h"

namespace Game::Scripts {

// A towers group: bought once on its own pad, it builds the turrets standing in it. Their ids are the
// group's own: no stand-alone turret of the map uses them.
class TowersPointView : public BasePointView {
public:
    // The group's turrets; an entry reads null once its view is gone.
    const std::vector<Engine::Ref<TurretPointView>>& Towers() const { return _towers; }

    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePointView::Fields(),
            std::tuple{Engine::Field("_towers", &TowersPointView::_towers),
                       Engine::Field("_buyInteractive", &TowersPointView::_buyInteractive)});
    }

private:
    std::vector<Engine::Ref<TurretPointView>> _towers;
    Engine::Ref<InteractiveView> _buyInteractive;
};

}  // namespace Game::Scripts
