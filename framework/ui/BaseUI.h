#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "framework/ui/GUIState.h"

namespace GeneralTools::UI {

// A screen UI under the UI root, reached by type through GameUI: the lifecycle not initialised, opened,
// closed, with its events, and an optional per-frame update while opened.
class BaseUI : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    using BaseButton = Plugins::GeneralTools::Scripts::UI::BaseButton;

    // Raised at the end of Init.
    Event<> Initialized;
    // Raised when the opening animation has finished.
    Event<> Opened;
    // Raised when the closing animation has finished.
    Event<> Closed;

    GUIState State() const { return _state; }
    bool IsNotInitialized() const { return _state == GUIState::NotInitialized; }
    bool IsOpened() const { return _state == GUIState::Opened; }
    bool IsClosed() const { return _state == GUIState::Closed; }
    bool Updatable() const { return _updatable; }
    void SetUpdatable(bool updatable) { _updatable = updatable; }
    const std::vector<Engine::Ref<BaseButton>>& AllButtons() const { return _allButtons; }

    // Gathers the buttons, closes the UI and applies its texts. Does nothing unless not initialised.
    virtual void Init();
    virtual BaseUI& Open();
    // Re-applies the localised texts (a subclass sets its own texts here).
    virtual void UpdateLocalization();
    virtual void Close();
    // Runs when the UI starts closing.
    virtual void Reset() {}

    void UpdateMe(float /*deltaTime*/) override {}
    void OnOpened() override;
    void OnClosed() override;

    static constexpr auto Fields() { return std::tuple{Engine::Field("_updatable", &BaseUI::_updatable)}; }

protected:
    void SetState(GUIState state) { _state = state; }
    // Warns that the UI is opened already ("Gui X is already opened").
    void WarnAlreadyOpened() const;

private:
    bool _updatable = false;
    GUIState _state = GUIState::NotInitialized;
    std::vector<Engine::Ref<BaseButton>> _allButtons;
};

}  // namespace GeneralTools::UI
