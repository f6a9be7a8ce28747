#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "framework/pooling/BaseBehaviour.h"
#include "game/core/interfaces/IUnitViewComponent.h"

namespace Game::Scripts {

class UnitView;

// The navigation agent a waiter's behaviour steers; it reports the number its readers ask for (4).
class UnitWaiterComponentView : public GeneralTools::Pooling::BaseBehaviour, public IUnitViewComponent {
public:
    UnitComponentType Type() const override { return UnitComponentType::AIEnemyComponent; }
    Engine::NavMeshAgent* NavigationAgent() const { return _navigationAgent.Get(); }
    // The agent of the unit's waiter part, or null (logged) when the view has no such part or it no agent.
    static Engine::NavMeshAgent* AgentOf(const UnitView* view);

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_navigationAgent", &UnitWaiterComponentView::_navigationAgent)};
    }

private:
    Engine::Ref<Engine::NavMeshAgent> _navigationAgent;
};

}  // namespace Game::Scripts
