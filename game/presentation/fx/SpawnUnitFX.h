#pragma once

#include "game/presentation/fx/BaseFX.h"

namespace Game::Scripts {

// The flash of a unit that appears; no part of the game shows it yet.
class SpawnUnitFX : public BaseFX {};

}  // namespace Game::Scripts
