#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/events/Event.h"

namespace Game::Scripts {

class IRestaurantCustomer;

// A seat of a visitor table. The seated customer is held weakly: a customer removed with its group (a level
// change) leaves the seat free instead of dangling.
class CustomerPlace {
public:
    explicit CustomerPlace(Engine::Transform* seat) : Transform(seat) {}

    bool IsFree() const { return _owner.expired(); }
    std::shared_ptr<IRestaurantCustomer> Owner() const { return _owner.lock(); }
    void SetOwner(std::weak_ptr<IRestaurantCustomer> owner) {
        _owner = std::move(owner);
        OwnerCame = false;
    }
    // The customer has sat down: tells the table.
    void OwnerOnPlaceInvoke() {
        OwnerCame = true;
        if (auto owner = _owner.lock()) {
            OwnerOnPlace.Invoke(owner.get());
        }
    }

    Engine::Ref<Engine::Transform> Transform;
    bool OwnerCame = false;
    // Where the seated customer looks.
    glm::vec3 LookPoint{0.0f};
    GeneralTools::Event<IRestaurantCustomer*> OwnerOnPlace;

private:
    std::weak_ptr<IRestaurantCustomer> _owner;
};

}  // namespace Game::Scripts
