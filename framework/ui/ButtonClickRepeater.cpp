/*
 * Turns a held press into repeated clicks on the BaseButton of the same object. Event trigger
 * callbacks start and stop a countdown, Update runs it down and clicks the button, and the
 * button's interactable event either reloads the countdown or stops it. Setup happens once, in the
 * first OnEnable, and _state records how far it got.
 */
#include "framework/ui/ButtonClickRepeater.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventTrigger.h"
#include "framework/tools/UIExtensionsMethods.h"
#include "framework/ui/BaseButton.h"

namespace Plugins::GeneralTools::Scripts::UI {

using ::GeneralTools::Tools::UIExtensionsMethods;

void ButtonClickRepeater::OnEnable() {
    BaseUIBehaviour::OnEnable();
    // Re-enabling drops a press that was being held and must not repeat the setup, or each trigger
    // callback would be added twice. Without a button the repeater stays Disabled.
    if (_state != State::WaitingForInitialization) {
        if (_state != State::Disabled) {
            _state = State::Waiting;
        }
        return;
    }
    _baseButton = GetComponent<BaseButton>();
    if (!_baseButton) {
        _state = State::Disabled;
        return;
    }
    Engine::Ref<ButtonClickRepeater> self(this);
    _interactableSubscription = _baseButton->InteractableChangedEvent.Add([self] {
        if (self) {
            self->OnInteractableChanged();
        }
    });
    _state = State::Waiting;
    Engine::EventTrigger* trigger = GetComponent<Engine::EventTrigger>();
    if (trigger == nullptr) {
        trigger = Owner()->AddComponent<Engine::EventTrigger>();
    }
    const auto onStart = [self] {
        if (self) {
            self->OnStart();
        }
    };
    const auto onEnd = [self] {
        if (self) {
            self->OnEnd();
        }
    };
    UIExtensionsMethods::AddCallback(*trigger, Engine::EventTriggerType::PointerDown, onStart);
    UIExtensionsMethods::AddCallback(*trigger, Engine::EventTriggerType::PointerUp, onEnd);
    UIExtensionsMethods::AddCallback(*trigger, Engine::EventTriggerType::PointerExit, onEnd);
}

void ButtonClickRepeater::OnDestroy() {
    if (_baseButton) {
        _baseButton->InteractableChangedEvent.Remove(_interactableSubscription);
    }
    BaseUIBehaviour::OnDestroy();
}

void ButtonClickRepeater::OnStart() {
    Break = false;
    _state = State::WaitingFirstDelay;
    _leftDelay = _firstDelay;
}

void ButtonClickRepeater::OnEnd() {
    if (_state != State::Disabled) {
        _state = State::Waiting;
    }
}

void ButtonClickRepeater::OnInteractableChanged() {
    if (_baseButton && _baseButton->Interactable()) {
        // Only the countdown changes here: with no press held the state is Waiting, Update ignores
        // the value, and OnStart overwrites it.
        _leftDelay = _repeatDelay;
    } else if (_state != State::Disabled) {
        _state = State::Waiting;
    }
}

void ButtonClickRepeater::Update() {
    // A negative countdown means the click was made and nothing has reloaded it. With _firstDelay
    // 0.8 and frames of 0.3 s it goes 0.5, 0.2, -0.1 and clicks; an interactable redraw during
    // that click reloads 0.2.
    if (Break || (_state != State::WaitingFirstDelay && _state != State::WaitingRepeatDelay) ||
        _leftDelay < 0.0f) {
        return;
    }
    _leftDelay -= Engine::Time::DeltaTime();
    if (_leftDelay > 0.0f) {
        return;
    }
    BaseButton* button = _baseButton.Get();
    if (button == nullptr) {
        return;
    }
    // The click may redraw the button, which re-arms the next repeat (or ends the repetition); the
    // toolkit's own click on release must not add another one.
    button->OnClick();
    button->SkipToolkitButtonClickCallback = true;
}

}  // namespace Plugins::GeneralTools::Scripts::UI

FRONTIER_REGISTER_COMPONENT(Plugins::GeneralTools::Scripts::UI::ButtonClickRepeater)
