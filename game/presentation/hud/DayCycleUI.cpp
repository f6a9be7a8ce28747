/*
 * Writes the time label and turns the dial for night and day. One turn at a time is held in _turn:
 * ChangeCycle ends the previous one before starting the next, and OnDestroy ends the last, so that
 * no tween goes on driving the dial of a destroyed widget.
 */
#include "game/presentation/hud/DayCycleUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/core/BalanceAccess.h"

namespace Game::Scripts {

void DayCycleUI::SetTimeText(const std::string& text) {
    if (Engine::RichText* label = _timeText.Get()) {
        label->SetText(text);
    }
}

void DayCycleUI::ChangeCycle(DayTime state) {
    Engine::RectTransform* rect = _rotationObject.Get();
    Engine::Transform* dial = rect != nullptr ? rect->GetTransform() : nullptr;
    // This return comes before the Kill, so a phase other than Night or Day leaves even a running
    // turn alone.
    if (dial == nullptr || (state != DayTime::Night && state != DayTime::Day)) {
        return;
    }
    const float angle = state == DayTime::Night ? NIGHT_ANGLE : 0.0f;
    _turn.Kill();
    // Through every angle between, not the shortest way round: the dial visibly turns over.
    _turn = Engine::Tweens::LocalRotate(dial, glm::vec3(0.0f, 0.0f, angle),
                                        CurrentBalance().DayCycleData.TransitionTime,
                                        Engine::RotateMode::FastBeyond360)
                .SetEase(Engine::Ease::Linear)
                .SetTarget(this);
}

void DayCycleUI::OnDestroy() {
    _turn.Kill();
    BaseUIBehaviour::OnDestroy();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::DayCycleUI)
