#pragma once

#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/enums/NPCType.h"
#include "game/presentation/views/BaseInteractableObject.h"

namespace Game::Scripts {

// The view of a station character: which one it is, the agent it walks with and the animator whose float
// "Speed" drives its walk.
class NPCInteractableObject : public BaseInteractableObject {
public:
    NPCType NpcType = NPCType::Blacksmith;
    Engine::NavMeshAgent* Agent() const { return _agent.Get(); }
    Engine::Animator* AnimationController() const { return _animationController.Get(); }

    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseInteractableObject::Fields(),
            std::tuple{Engine::Field("NpcType", &NPCInteractableObject::NpcType),
                       Engine::Field("Agent", &NPCInteractableObject::_agent),
                       Engine::Field("AnimationController", &NPCInteractableObject::_animationController)});
    }

private:
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::Animator> _animationController;
};

}  // namespace Game::Scripts
