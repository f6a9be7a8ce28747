#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "framework/events/Event.h"
#include "framework/pooling/BaseBehaviour.h"

namespace Game::Scripts {

// The detection sphere of characters and turrets: a sphere trigger whose contacts, of any layer, are raised
// as OnEnter and OnExit with the other collider.
class CollisionListener : public GeneralTools::Pooling::BaseBehaviour {
public:
    GeneralTools::Event<Engine::Collider&> OnEnter;
    GeneralTools::Event<Engine::Collider&> OnExit;

    void SetRadius(float value);
    float Radius() const;

    void OnTriggerEnter(Engine::Collider& other) override { OnEnter.Invoke(other); }
    void OnTriggerExit(Engine::Collider& other) override { OnExit.Invoke(other); }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_collider", &CollisionListener::_collider)};
    }

private:
    Engine::Ref<Engine::SphereCollider> _collider;
};

}  // namespace Game::Scripts
