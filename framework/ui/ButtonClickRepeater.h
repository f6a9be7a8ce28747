#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseUIBehaviour.h"

namespace Plugins::GeneralTools::Scripts::UI {

class BaseButton;

// Repeats the click of the button on the same object while it is held: the first repeat after _firstDelay
// seconds of game time, then one every _repeatDelay seconds for as long as each click redraws the button
// as interactable (a click that turns it off, or leaves its state untouched, ends the repetition).
class ButtonClickRepeater : public BaseUIBehaviour {
public:
    enum class State {
        WaitingForInitialization = 0,
        Waiting = 1,
        WaitingFirstDelay = 2,
        WaitingRepeatDelay = 3,
        Disabled = 4
    };

    State CurrentState() const { return _state; }
    float LeftDelay() const { return _leftDelay; }
    // No more repeats until the next press.
    void Reset() { Break = true; }

    bool Break = false;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_firstDelay", &ButtonClickRepeater::_firstDelay),
                          Engine::Field("_repeatDelay", &ButtonClickRepeater::_repeatDelay)};
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnStart();
    void OnEnd();
    void OnInteractableChanged();

    float _firstDelay = 0.8f;
    float _repeatDelay = 0.2f;
    Engine::Ref<BaseButton> _baseButton;
    State _state = State::WaitingForInitialization;
    float _leftDelay = 0.0f;
    ::GeneralTools::Event<>::Id _interactableSubscription = 0;
};

}  // namespace Plugins::GeneralTools::Scripts::UI
