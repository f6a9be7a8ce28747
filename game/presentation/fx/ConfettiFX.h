#pragma once

#include "game/presentation/fx/BaseFX.h"

namespace Game::Scripts {

// The confetti burst of a station that has finished building.
class ConfettiFX : public BaseFX {};

}  // namespace Game::Scripts
