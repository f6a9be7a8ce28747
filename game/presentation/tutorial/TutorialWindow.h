#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichText.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseWindow.h"
#include "game/presentation/tutorial/TutorialType.h"
#include "game/presentation/tutorial/TutorialUIElement.h"

namespace Game::Scripts {

// The window through which the tutorials talk to the player: a short hint line, a touch blocker, one panel
// per tutorial with a continue button, and a typewriter for texts. It stays out of the window stack, so the
// HUD and the windows under it keep their input.
class TutorialWindow : public GeneralTools::UI::BaseWindow {
public:
    using BaseWindow::Open;
    using BaseButton = Plugins::GeneralTools::Scripts::UI::BaseButton;

    // Seconds per character of the tips' typewriter.
    static constexpr float TIP_CHAR_ANIM_DURATION = 0.03f;

    void Init() override;
    // Hides every part, then opens as a window.
    BaseUI& Open() override;
    void UpdateMe(float deltaTime) override;

    void HideAll();
    void ShowShortTutor();
    void SetShortTutorText(const std::string& text);
    std::string ShortTutorText() const;
    bool ShortTutorShown() const;
    // Shows the first panel of that tutorial; logs when there is none.
    void ShowTutor(TutorialType tutorialType);
    BaseButton* GetContinueButton(TutorialType tutorialType) const;
    void SetTouchBlockerState(bool active);
    bool TouchBlockerShown() const;
    BaseButton* Continue() const { return _continue.Get(); }
    bool IsPlayingTipsDelay() const { return _isPlayingTipsDelay; }

    // Reveals the label's characters one by one, charDuration seconds each, on the clock that ignores the
    // time scale; at the end calls onComplete (if any) and shows every character.
    static Engine::Tween PlayTextAnim(Engine::RichText* label, float charDuration,
                                      std::function<void()> onComplete = nullptr);
    // Runs the typewriter on the hint line.
    void PlayShortTutorTextAnim();
    bool IsPlayingTipAnim() const { return _textTween.IsValid(); }
    void KillAnim();
    void RestoreTargetFrameRaycast() { _textTween = {}; }
    // Completes the typewriter at once, unless the tip changed in this very frame.
    void ForceTip();
    // Nothing to show at a world position in this window.
    void ShowFingerAtWorldPos(const glm::vec3& /*worldPos*/) {}
    void HideArrow() {}

    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseWindow::Fields(),
            std::tuple{Engine::Field("_shortTextTutorial", &TutorialWindow::_shortTextTutorial),
                       Engine::Field("_shortTutorialLabel", &TutorialWindow::_shortTutorialLabel),
                       Engine::Field("_touchBlocker", &TutorialWindow::_touchBlocker),
                       Engine::Field("_continue", &TutorialWindow::_continue)});
    }

private:
    static void SetActive(const Engine::Ref<Engine::Transform>& part, bool active);

    Engine::Ref<Engine::Transform> _shortTextTutorial;
    Engine::Ref<Engine::RichText> _shortTutorialLabel;
    Engine::Ref<Engine::Transform> _touchBlocker;
    // The panels below the window, gathered at Init.
    std::vector<Engine::Ref<TutorialUIElement>> _tutorialUIElements;
    Engine::Ref<BaseButton> _continue;
    Engine::Tween _textTween;
    float _delay = 0.0f;
    long long _tipChangingFrame = -1;
    bool _isPlayingTipsDelay = false;
};

}  // namespace Game::Scripts
