#pragma once

#include "game/presentation/fx/BaseFX.h"

namespace Game::Scripts {

// The flash at a gun's muzzle when a character or a turret fires.
class MuzzleFX : public BaseFX {};

}  // namespace Game::Scripts
