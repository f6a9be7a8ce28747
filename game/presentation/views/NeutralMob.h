#pragma once

#include <tuple>

#include "engine/nav/NavMeshAgent.h"
#include "game/presentation/views/BaseInteractableObject.h"
#include "game/presentation/views/UnitView.h"

namespace Game::Scripts {

// The view of a creature spawner. Its creature and agent fields are set in the template for the level
// designer; the spawner itself brings its creature from the enemies group.
class NeutralMob : public BaseInteractableObject {
public:
    UnitView* GetUnitView() const { return _unitView.Get(); }
    Engine::NavMeshAgent* Agent() const { return _agent.Get(); }

    static constexpr auto Fields() {
        return std::tuple_cat(BaseInteractableObject::Fields(),
                              std::tuple{Engine::Field("UnitView", &NeutralMob::_unitView),
                                         Engine::Field("Agent", &NeutralMob::_agent)});
    }

private:
    Engine::Ref<UnitView> _unitView;
    Engine::Ref<Engine::NavMeshAgent> _agent;
};

}  // namespace Game::Scripts
