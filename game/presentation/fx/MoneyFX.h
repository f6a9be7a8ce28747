#pragma once

#include "game/presentation/fx/BaseFX.h"

namespace Game::Scripts {

// The coin burst of a money pay-out, shown with a TextFX naming the amount.
class MoneyFX : public BaseFX {};

}  // namespace Game::Scripts
