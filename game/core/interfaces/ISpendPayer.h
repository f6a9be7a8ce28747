#pragma once

#include <glm/glm.hpp>

#include "game/core/enums/GameParamType.h"

namespace Game::Scripts {

// The one who pays into a paying-in zone: in the game, the player character and the stock of the game
// model. Amounts are whole units of the resource.
class ISpendPayer {
public:
    virtual ~ISpendPayer() = default;
    // While the payer walks, nothing is taken.
    virtual bool IsMoving() const = 0;
    // Where taken coins and items start their flight.
    virtual glm::vec3 Position() const = 0;
    virtual bool IsEnough(GameParamType resource, int amount) const = 0;
    // Takes the amount from the stock now.
    virtual void Spend(GameParamType resource, int amount) = 0;
    // The light feedback of one take (a haptic pulse, unless vibration is switched off).
    virtual void OnTake() {}
};

}  // namespace Game::Scripts
