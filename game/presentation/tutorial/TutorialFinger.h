#pragma once

#include <glm/vec2.hpp>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseUIBehaviour.h"

namespace Game::Scripts {

// The pointing finger of the tutorials, one at a time: copied from its template onto a button or an
// element, removed by the button's first click, by RemoveFinger or by the next finger.
class TutorialFinger : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    using BaseButton = Plugins::GeneralTools::Scripts::UI::BaseButton;
    using BaseUIBehaviour = Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour;

    // position (0, 0) takes the default (or the element's anchor) position.
    static void ShowOnHud(BaseButton* element, const glm::vec2& position);
    // On the first button below the element, inactive ones included; nothing happens without one.
    static void Show(BaseUIBehaviour* behaviour, const glm::vec2& position);
    // On the element itself, not bound to a click.
    static void ShowOnUi(BaseUIBehaviour* behaviour, const glm::vec2& position);
    static void RemoveFinger();
    // The finger shown, or null.
    static TutorialFinger* Current() { return _currentFinger.Get(); }

    BaseButton* TargetButton() const { return _targetButton.Get(); }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_buttonAnchoredPosition", &TutorialFinger::_buttonAnchoredPosition)};
    }

protected:
    void OnDestroy() override;

private:
    static void ShowOn(BaseUIBehaviour* target, BaseButton* button, const glm::vec2& position);
    void Place(BaseUIBehaviour* target, const glm::vec2& position);
    void Bind(BaseButton* button);
    void Remove();
    void Unbind();

    glm::vec2 _buttonAnchoredPosition{0.0f, 30.0f};
    Engine::Ref<BaseButton> _targetButton;
    GeneralTools::Event<>::Id _clickHandler = 0;
    static inline Engine::Ref<TutorialFinger> _currentFinger;
};

}  // namespace Game::Scripts
