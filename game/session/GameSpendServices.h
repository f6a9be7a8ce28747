#pragma once

#include <memory>

#include "game/core/interfaces/ISpendFlights.h"
#include "game/core/interfaces/ISpendPayer.h"

namespace Game::Scripts {

// The game's own payer and flights for paying-in zones.
class GameSpendServices {
public:
    // The player character paying from the game model's stock; null while there is no game model.
    static std::shared_ptr<ISpendPayer> Payer();
    // Coins and resource items flying from the payer to the zone.
    static std::shared_ptr<ISpendFlights> Flights();
};

}  // namespace Game::Scripts
