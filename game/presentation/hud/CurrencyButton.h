#pragma once

#include "framework/ui/BaseButton.h"

namespace Game::Scripts {

// A button of a currency counter; it behaves as any button.
class CurrencyButton : public Plugins::GeneralTools::Scripts::UI::BaseButton {};

}  // namespace Game::Scripts
