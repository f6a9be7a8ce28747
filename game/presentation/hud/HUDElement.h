#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/enums/GamePlayElement.h"
#include "game/presentation/hud/CustomColor.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Scripts {

// A part of the HUD (a counter, a button) that a tutorial may lift above the windows, lock or recolour.
class HUDElement : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    // Called when the element's button is pressed, when set.
    std::function<void()> OnClick;

    GamePlayElement Type() const { return _type; }
    Plugins::GeneralTools::Scripts::UI::BaseButton* Button() const { return _button.Get(); }
    glm::vec3 IconPosition() const;

    // Hooks the button, remembers the parent and anchored position and gathers the colour switches below.
    void Init();
    void Show();
    void Hide();
    void RestorePosition();
    // The button takes presses exactly when not locked.
    void SetLockButton(bool locked);
    void SetColor(CustomColor::Type type);
    Engine::Transform* DefaultParent() const { return _parent.Get(); }

    static constexpr auto Fields() {
        return std::tuple{
            Engine::Field("_type", &HUDElement::_type), Engine::Field("_text", &HUDElement::_text),
            Engine::Field("_icon", &HUDElement::_icon), Engine::Field("_button", &HUDElement::_button)};
    }

private:
    void OnPressedButton();

    GamePlayElement _type = GamePlayElement::None;
    Engine::Ref<Engine::RichText> _text;
    Engine::Ref<Engine::UiImage> _icon;
    Engine::Ref<Plugins::GeneralTools::Scripts::UI::BaseButton> _button;
    glm::vec3 _defaultPos{0.0f};
    Engine::Ref<Engine::Transform> _parent;
    std::vector<Engine::Ref<CustomColor>> _customColors;
};

}  // namespace Game::Scripts
