#pragma once

#include "game/core/enums/UnitAnimationType.h"

namespace Game::Scripts {

// A restaurant customer as its table sees it.
class IRestaurantCustomer {
public:
    virtual ~IRestaurantCustomer() = default;
    virtual void PlayAnimation(UnitAnimationType type) = 0;
    // Gets up and walks to the exit.
    virtual void Comeback() = 0;
};

}  // namespace Game::Scripts
