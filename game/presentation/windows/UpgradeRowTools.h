#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseButton.h"

namespace Game::Scripts::UpgradeRowTools {

// What the rows of the upgrade windows share: the icon by sprite name, the purchase feedback and the
// number texts.

// Shows the sprite of that name; an image without one keeps what it shows.
void SetIcon(Engine::UiImage* image, std::string_view spriteName);
// Punches the button's scale after a purchase, ending a punch still running first so that the scale
// never drifts.
void PunchButton(Plugins::GeneralTools::Scripts::UI::BaseButton& button, Engine::Tween& punch);
// A number in the general format without trailing zeros, rounded to two decimals.
std::string Rounded(double value);
// The same without rounding, at the precision the value was computed in.
std::string Unrounded(double value);

}  // namespace Game::Scripts::UpgradeRowTools
