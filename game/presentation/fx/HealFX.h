#pragma once

#include "game/presentation/fx/BaseFX.h"

namespace Game::Scripts {

// The glow on the player when a regeneration tick heals it.
class HealFX : public BaseFX {};

}  // namespace Game::Scripts
