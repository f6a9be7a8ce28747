#pragma once

#include "game/presentation/fx/BaseFX.h"

namespace Game::Scripts {

// The puff of smoke where a creature or an enemy appears.
class PoofFX : public BaseFX {};

}  // namespace Game::Scripts
