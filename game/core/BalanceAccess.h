#pragma once

#include "game/core/balance/GameBalance.h"

namespace Game::Scripts {

// The balance asset; an empty balance (every value at its default) when the asset could not be loaded,
// which the asset loader has already reported. The game then still starts.
const GameBalance& CurrentBalance();

}  // namespace Game::Scripts
