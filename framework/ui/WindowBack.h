#pragma once

#include <tuple>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/ui/InteractableUIItem.h"

namespace Plugins::GeneralTools::Scripts::UI {
class BaseButton;
}

namespace GeneralTools::UI {

// The backdrop behind a window: a tap on it raises Clicked and presses the window's close button when that
// button is shown.
class WindowBack : public Plugins::GeneralTools::Scripts::UI::InteractableUIItem {
public:
    Event<> Clicked;

    void Init(Plugins::GeneralTools::Scripts::UI::BaseButton* closeWindowButton);
    void OnClick() override;

private:
    Engine::Ref<Plugins::GeneralTools::Scripts::UI::BaseButton> _closeWindowButton;
};

}  // namespace GeneralTools::UI
