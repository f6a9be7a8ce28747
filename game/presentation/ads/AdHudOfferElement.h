#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/enums/AdPlacement.h"

namespace Game::Scripts {

// The look of an ad offer panel for one placement: what it shows before the press and while the bonus runs.
class AdHudOfferElement : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    AdPlacement Placement = AdPlacement::None;
    Engine::Ref<Engine::Transform> BeforeUse;
    Engine::Ref<Engine::Transform> Use;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("Placement", &AdHudOfferElement::Placement),
                          Engine::Field("BeforeUse", &AdHudOfferElement::BeforeUse),
                          Engine::Field("Use", &AdHudOfferElement::Use)};
    }
};

}  // namespace Game::Scripts
