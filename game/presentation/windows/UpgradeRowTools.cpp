/*
 * Gives the upgrade rows their shared drawing steps and number lookups as free functions that keep
 * no state. Images, texts and buttons passed as null or empty references are skipped, so a row
 * whose template lacks a part still draws the others. The current and next values come from the
 * shop, the price progression from the current balance.
 */
#include "game/presentation/windows/UpgradeRowTools.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "game/core/BalanceAccess.h"

namespace Game::Scripts::UpgradeRowTools {

namespace {

constexpr glm::vec3 PUNCH{0.1f, 0.1f, 0.1f};
constexpr float PUNCH_TIME = 0.3f;
constexpr int PUNCH_VIBRATO = 3;
constexpr float PUNCH_ELASTICITY = 1.0f;
constexpr Engine::Color BUTTON_ON{0.11f, 0.71f, 0.08f};
constexpr Engine::Color BUTTON_OFF{0.54f, 0.54f, 0.54f};
constexpr Engine::Color BACK_ON{0.13f, 0.85f, 0.09f};
constexpr Engine::Color BACK_OFF{0.78f, 0.78f, 0.78f};

// TextOf returns a reference, so the empty text must be an object that outlives the call.
const std::string NO_TEXT;

}  // namespace

void SetIcon(Engine::UiImage* image, std::string_view spriteName) {
    if (image == nullptr) {
        return;
    }
    if (auto sprite = Engine::Sprites::Get(spriteName)) {
        image->SetSprite(std::move(sprite));
    }
}

void PunchButton(Plugins::GeneralTools::Scripts::UI::BaseButton& button, Engine::Tween& punch) {
    punch.Kill(true);
    Engine::Transform* transform = button.GetTransform();
    // The handle goes back to the caller, whose next call needs it to end this punch.
    punch = Engine::Tweens::PunchScale(transform, PUNCH, PUNCH_TIME, PUNCH_VIBRATO, PUNCH_ELASTICITY)
                .SetTarget(transform);
}

std::string Rounded(double value) {
    // 1.236 becomes 123.6, rounds to 124 and gives 1.24.
    return Engine::NumberText(std::round(value * 100.0) / 100.0);
}

std::string Unrounded(double value) {
    // A float widened to double shows digits it never had, as 0.1 becomes 0.10000000149, so it is
    // narrowed again before printing.
    return Engine::NumberText(static_cast<float>(value));
}

const std::string& TextOf(const Engine::Ref<Engine::RichText>& text) {
    return text ? text->Text() : NO_TEXT;
}

void Write(const Engine::Ref<Engine::RichText>& text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

PlayerStep PlayerStepOf(IUpgradeShop& shop, const GameParam& param) {
    // At level 3 this asks for the values at 3 and 4; the parameter itself is only read.
    return {shop.PlayerParamValue(param.Type(), param.Level()),
            shop.PlayerParamValue(param.Type(), param.Level() + 1)};
}

const MathProgression* PlayerPriceProgression(GameParamType price) {
    const auto& progressions = CurrentBalance().PlayerProgressions;
    const auto found = std::find_if(progressions.begin(), progressions.end(),
                                    [price](const MathProgression& row) { return row.Param == price; });
    if (found == progressions.end()) {
        Engine::Log::Error("Can`t find progression type of {0}", Engine::EnumName(price));
        return nullptr;
    }
    // The first match wins, and the pointer is into the balance's list, valid while that list is
    // unchanged.
    return &*found;
}

void PaintMoneyButton(Plugins::GeneralTools::Scripts::UI::BaseButton* button, Engine::UiImage* back,
                      bool on) {
    if (button != nullptr) {
        button->SetInteractable(on);
        button->SetSpriteColor(on ? BUTTON_ON : BUTTON_OFF);
    }
    if (back != nullptr) {
        back->SetColor(on ? BACK_ON : BACK_OFF);
    }
}

}  // namespace Game::Scripts::UpgradeRowTools
