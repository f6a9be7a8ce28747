#pragma once

#include "game/presentation/fx/BaseFX.h"

namespace Game::Scripts {

// The spark where a bullet touches something.
class BulletHitFX : public BaseFX {};

}  // namespace Game::Scripts
