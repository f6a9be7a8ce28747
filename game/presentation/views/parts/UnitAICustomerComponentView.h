/*
 * Gives customer behaviour access to a navigation agent through the common part interface. The
 * part only hands out the reference and issues no movement itself.
 */
#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/pooling/BaseBehaviour.h"
#include "game/core/interfaces/IUnitViewComponent.h"

namespace Game::Scripts {

// The navigation agent a customer's behaviour steers.
class UnitAICustomerComponentView : public GeneralTools::Pooling::BaseBehaviour, public IUnitViewComponent {
public:
    UnitComponentType Type() const override { return UnitComponentType::AICustomerComponent; }
    Engine::NavMeshAgent* NavigationAgent() const { return _navigationAgent.Get(); }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_navigationAgent", &UnitAICustomerComponentView::_navigationAgent)};
    }

private:
    // Set through Fields, separately from the agent UnitView looks up on its own object.
    Engine::Ref<Engine::NavMeshAgent> _navigationAgent;
};

}  // namespace Game::Scripts
