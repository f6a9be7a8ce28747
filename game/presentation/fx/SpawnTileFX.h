#pragma once

#include "game/presentation/fx/BaseFX.h"

namespace Game::Scripts {

// The dust of a tile that has just been opened.
class SpawnTileFX : public BaseFX {};

}  // namespace Game::Scripts
