#pragma once

#include "framework/ui/BaseButton.h"

namespace GeneralTools::UI {

// The button that closes its window (the window sets its callback). Like every button its click sound
// is none unless set.
class CloseWindowButton : public Plugins::GeneralTools::Scripts::UI::BaseButton {};

}  // namespace GeneralTools::UI
