/*
 * Drives a screen through its states, its animations and its registration for updates. Init must
 * run before Open, because it acts only in the NotInitialized state and Open leaves that state.
 * Opened and Closed are raised from OnOpened and OnClosed, separately from the state change, which
 * happens before the animation starts.
 */
#include "framework/ui/BaseUI.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ui/GameUI.h"

namespace GeneralTools::UI {

using Plugins::GeneralTools::Scripts::UI::GuiAnimType;

void BaseUI::Init() {
    if (_state != GUIState::NotInitialized) {
        return;
    }
    _allButtons.clear();
    for (BaseButton* button : GetComponentsInChildren<BaseButton>(true)) {
        _allButtons.emplace_back(button);
    }
    for (const auto& button : _allButtons) {
        if (button) {
            button->Init();
        }
    }
    _state = GUIState::Closed;
    CacheInfo();
    Owner()->SetActive(false);
    UpdateLocalization();
    Initialized.Invoke();
}

void BaseUI::WarnAlreadyOpened() const {
    // Dereferencing this gives the dynamic type, so the warning names the subclass.
    Engine::Log::Warning("Gui {0} is already opened", Engine::ShortTypeNameOf(typeid(*this)));
}

BaseUI& BaseUI::Open() {
    // A second Open skips the registration, but still plays the opening animation.
    if (_state == GUIState::Opened) {
        WarnAlreadyOpened();
    } else if (_updatable) {
        GameUI::RegisterUpdatableGUI(this);
    }
    _state = GUIState::Opened;
    PlayAnim(GuiAnimType::Open, nullptr, 0.0f);
    return *this;
}

void BaseUI::Close() {
    if (_state == GUIState::Closed) {
        return;
    }
    // Runs before the state changes, so an override still sees the state the UI is leaving.
    Reset();
    _state = GUIState::Closed;
    PlayAnim(GuiAnimType::Close, nullptr, 0.0f);
    if (_updatable) {
        GameUI::UnregisterUpdatableGUI(this);
    }
}

void BaseUI::UpdateLocalization() {
    for (const auto& button : _allButtons) {
        if (button) {
            button->UpdateLocalization();
        }
    }
}

void BaseUI::OnOpened() {
    Opened.Invoke();
}

void BaseUI::OnClosed() {
    Closed.Invoke();
}

}  // namespace GeneralTools::UI

FRONTIER_REGISTER_COMPONENT(GeneralTools::UI::BaseUI)
