/*
 * Registers the waiter's view part and finds the navigation agent of a unit through that part,
 * logging an error when the search fails.
 */
#include "game/presentation/views/parts/UnitWaiterComponentView.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/presentation/views/UnitView.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::UnitWaiterComponentView)

namespace Game::Scripts {

// A null view, a missing part, a part of another class (the dynamic_cast yields null) and an unset
// agent all end in the same logged null.
Engine::NavMeshAgent* UnitWaiterComponentView::AgentOf(const UnitView* view) {
    // The part reporting the enemy-AI kind is the waiter's navigation part.
    const auto* part = view != nullptr ? dynamic_cast<const UnitWaiterComponentView*>(
                                             view->FindViewComponent(UnitComponentType::AIEnemyComponent))
                                       : nullptr;
    Engine::NavMeshAgent* agent = part != nullptr ? part->NavigationAgent() : nullptr;
    if (agent == nullptr) {
        Engine::Log::Error("Can`t find UnitComponentView type of {0}",
                           Engine::EnumName(UnitComponentType::AIEnemyComponent));
    }
    return agent;
}

}  // namespace Game::Scripts
