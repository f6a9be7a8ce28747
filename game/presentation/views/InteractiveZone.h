#pragma once

#include "framework/events/Event.h"
#include "framework/model/BaseView.h"

namespace Engine {
class Collider;
}

namespace Game::Scripts {

// The reach zone around a tree, stone, iron deposit or fishing spot. It reacts only to the player's
// collider. When the zone's object is disabled (also by Deactivate) it raises OnExit with no collider, so
// that a player standing in it is released; handlers accept a null collider.
class InteractiveZone : public GeneralTools::Model::BaseView {
public:
    GeneralTools::Event<Engine::Collider*> OnEnter;
    GeneralTools::Event<Engine::Collider*> OnExit;

    void Deactivate();

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    void OnDisable() override;
};

}  // namespace Game::Scripts
