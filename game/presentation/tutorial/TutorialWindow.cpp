/*
 * Switches the parts of the tutorial window on and off and runs the text reveal of its hint. Init
 * gathers the panels into one list, which HideAll, ShowTutor and GetContinueButton search, so
 * these find no panel before Init has run. Parts that are not assigned are skipped or reported as
 * empty. The hint's running reveal is kept in _textTween, which PlayShortTutorTextAnim, KillAnim
 * and ForceTip share, so starting a new reveal there replaces the previous one.
 */
#include "game/presentation/tutorial/TutorialWindow.h"

#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts {

void TutorialWindow::Init() {
    // Starting from an empty list keeps a repeated Init from holding each panel twice.
    _tutorialUIElements.clear();
    for (TutorialUIElement* element : GetComponentsInChildren<TutorialUIElement>(true)) {
        _tutorialUIElements.emplace_back(element);
    }
    BaseWindow::Init();
}

GeneralTools::UI::BaseUI& TutorialWindow::Open() {
    // Hiding comes before the base call, so the window does not open with parts left over from an
    // earlier tutorial.
    HideAll();
    return BaseWindow::Open();
}

void TutorialWindow::UpdateMe(float deltaTime) {
    if (_delay <= 0.0f) {
        return;
    }
    _delay -= deltaTime;
    if (_delay < 0.0f) {
        Owner()->SetActive(true);
        BaseWindow::UpdateMe(deltaTime);
    }
}

void TutorialWindow::SetActive(const Engine::Ref<Engine::Transform>& part, bool active) {
    if (Engine::Transform* transform = part.Get()) {
        transform->Owner()->SetActive(active);
    }
}

void TutorialWindow::HideAll() {
    for (const auto& element : _tutorialUIElements) {
        if (TutorialUIElement* panel = element.Get()) {
            panel->Owner()->SetActive(false);
        }
    }
    SetActive(_shortTextTutorial, false);
    SetActive(_touchBlocker, false);
    _isPlayingTipsDelay = false;
}

void TutorialWindow::ShowShortTutor() {
    SetActive(_shortTextTutorial, true);
}

bool TutorialWindow::ShortTutorShown() const {
    const Engine::Transform* panel = _shortTextTutorial.Get();
    // Checks the whole hierarchy, so a hint that is switched on under an inactive window does not
    // count as shown.
    return panel != nullptr && panel->Owner()->ActiveInHierarchy();
}

void TutorialWindow::SetShortTutorText(const std::string& text) {
    if (Engine::RichText* label = _shortTutorialLabel.Get()) {
        label->SetText(text);
    }
}

std::string TutorialWindow::ShortTutorText() const {
    const Engine::RichText* label = _shortTutorialLabel.Get();
    return label != nullptr ? std::string(label->Text()) : std::string();
}

void TutorialWindow::ShowTutor(TutorialType tutorialType) {
    for (const auto& element : _tutorialUIElements) {
        // The first match ends the search, and panels of other tutorials stay as they are; call
        // HideAll first when only one should be visible.
        if (TutorialUIElement* panel = element.Get(); panel != nullptr && panel->Type() == tutorialType) {
            panel->Owner()->SetActive(true);
            return;
        }
    }
    Engine::Log::Info("Can`t find TutorialUIElement type of {0}", Engine::EnumName(tutorialType));
}

TutorialWindow::BaseButton* TutorialWindow::GetContinueButton(TutorialType tutorialType) const {
    for (const auto& element : _tutorialUIElements) {
        if (TutorialUIElement* panel = element.Get(); panel != nullptr && panel->Type() == tutorialType) {
            return panel->Continue();
        }
    }
    // Null means no panel of that type; a panel without an assigned button gives null as well, so
    // callers must check.
    return nullptr;
}

void TutorialWindow::SetTouchBlockerState(bool active) {
    SetActive(_touchBlocker, active);
}

bool TutorialWindow::TouchBlockerShown() const {
    const Engine::Transform* blocker = _touchBlocker.Get();
    return blocker != nullptr && blocker->Owner()->ActiveSelf();
}

Engine::Tween TutorialWindow::PlayTextAnim(Engine::RichText* label, float charDuration,
                                           std::function<void()> onComplete) {
    if (label == nullptr) {
        return {};
    }
    const int count = label->CharacterCount();
    label->SetMaxVisibleCharacters(0);
    // The callbacks hold a Ref, not the raw pointer, and look the label up on each call because
    // the tween can outlive it.
    Engine::Ref<Engine::RichText> shown(label);
    return Engine::Tweens::To<int>([shown] { return shown ? shown->MaxVisibleCharacters() : 0; },
                                   [shown](int visible) {
                                       if (Engine::RichText* text = shown.Get()) {
                                           // The total time grows with the text: 40 characters at
                                           // 0.03 seconds each take 1.2 seconds.
                                           text->SetMaxVisibleCharacters(visible);
                                       }
                                   },
                                   count, static_cast<float>(count) * charDuration)
        .SetEase(Engine::Ease::Linear)
        .SetUpdate(Engine::UpdateType::Independent)
        .SetTarget(label)
        .OnComplete([shown, done = std::move(onComplete)] {
            if (done) {
                done();
            }
            // The label is looked up again after done(), since that callback may have destroyed
            // it. Lifting the limit to the largest int lets a longer text set later show in full.
            if (Engine::RichText* text = shown.Get()) {
                text->SetMaxVisibleCharacters(std::numeric_limits<int>::max());
            }
        });
}

void TutorialWindow::PlayShortTutorTextAnim() {
    // The old tween must stop first, or two reveals would write different character counts to the
    // same label.
    KillAnim();
    _textTween = PlayTextAnim(_shortTutorialLabel.Get(), TIP_CHAR_ANIM_DURATION);
}

void TutorialWindow::KillAnim() {
    _textTween.Kill();
    _textTween = {};
}

void TutorialWindow::ForceTip() {
    if (_tipChangingFrame == static_cast<long long>(Engine::Time::FrameCount())) {
        return;
    }
    _textTween.Complete();
    _textTween = {};
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::TutorialWindow)
