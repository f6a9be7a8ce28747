#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseButton.h"
#include "game/core/balance/MathProgression.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/interfaces/IUpgradeShop.h"
#include "game/core/numbers/GameParam.h"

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
// A text that is gone reads as empty and takes nothing.
const std::string& TextOf(const Engine::Ref<Engine::RichText>& text);
void Write(const Engine::Ref<Engine::RichText>& text, std::string value);
// A player's parameter at its level and after the next step.
struct PlayerStep {
    double Current = 0.0;
    double Next = 0.0;
};
PlayerStep PlayerStepOf(IUpgradeShop& shop, const GameParam& param);
// The player's progression of that price parameter in the current balance; logged and null when missing.
const MathProgression* PlayerPriceProgression(GameParamType price);
// The money rows' purchase button: on, in green, or off, in grey, with the image behind it to match.
void PaintMoneyButton(Plugins::GeneralTools::Scripts::UI::BaseButton* button, Engine::UiImage* back, bool on);

}  // namespace Game::Scripts::UpgradeRowTools
