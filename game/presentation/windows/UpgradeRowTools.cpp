#include "game/presentation/windows/UpgradeRowTools.h"

#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/Format.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::UpgradeRowTools {

namespace {

constexpr glm::vec3 PUNCH{0.1f, 0.1f, 0.1f};
constexpr float PUNCH_TIME = 0.3f;
constexpr int PUNCH_VIBRATO = 3;
constexpr float PUNCH_ELASTICITY = 1.0f;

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
    punch = Engine::Tweens::PunchScale(transform, PUNCH, PUNCH_TIME, PUNCH_VIBRATO, PUNCH_ELASTICITY)
                .SetTarget(transform);
}

std::string Rounded(double value) {
    return Engine::NumberText(std::round(value * 100.0) / 100.0);
}

std::string Unrounded(double value) {
    return Engine::NumberText(static_cast<float>(value));
}

}  // namespace Game::Scripts::UpgradeRowTools
