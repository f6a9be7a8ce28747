#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "framework/model/BaseView.h"

namespace Game::Scripts {

// A trigger area of the map (on the regeneration layer) in which the player heals; the factor scales the
// player's regeneration while inside.
class RegenerationArea : public GeneralTools::Model::BaseView {
public:
    float RegenerationK() const { return _regenerationK; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_regenerationK", &RegenerationArea::_regenerationK)};
    }

private:
    float _regenerationK = 1.0f;
};

}  // namespace Game::Scripts
