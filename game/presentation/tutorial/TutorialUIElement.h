#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/presentation/tutorial/TutorialType.h"

namespace Game::Scripts {

// A panel of the tutorial window that belongs to one tutorial, with its continue button.
class TutorialUIElement : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    TutorialType Type() const { return _type; }
    Plugins::GeneralTools::Scripts::UI::BaseButton* Continue() const { return _continue.Get(); }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_type", &TutorialUIElement::_type),
                          Engine::Field("_continue", &TutorialUIElement::_continue)};
    }

private:
    TutorialType _type = TutorialType::None;
    Engine::Ref<Plugins::GeneralTools::Scripts::UI::BaseButton> _continue;
};

}  // namespace Game::Scripts
