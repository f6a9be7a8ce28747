#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Fields.h"
#include "engine/platform/KeyCode.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/events/Event.h"
#include "framework/ui/InteractableUIItem.h"
#include "framework/ui/TextAutoSize.h"

namespace Plugins::GeneralTools::Scripts::UI {

// The game's button over the toolkit button on the same object: one callback, hover and press callbacks,
// per-button and global click events, a click sound id, an optional hot key, a localisation token for its
// label, an optional transparent-pixel filter and a one-shot tutorial gate. Setters return the button so
// that calls chain. A click runs, in order: the callback, ClickedEvent, AnyButtonClickedEvent and
// ClickSoundEvent with the sound id (none is -1).
class BaseButton : public InteractableUIItem {
public:
    using Action = std::function<void()>;
    static constexpr int NO_SOUND = -1;

    static ::GeneralTools::Event<int>& ClickSoundEvent();
    static ::GeneralTools::Event<>& AnyButtonClickedEvent();
    // While set, only this button may click; its click clears the gate.
    static inline Engine::Ref<BaseButton> AllowedTutorialButton;

    ::GeneralTools::Event<> ClickedEvent;
    ::GeneralTools::Event<> InteractableChangedEvent;

    Engine::KeyCode HotKey = Engine::KeyCode::None;
    Action Callback;
    Action OnEnter;
    Action OnExit;
    Action OnDown;
    Action OnUp;
    // When set, the next click coming from the toolkit button is swallowed (set after a repeated click, so
    // that the release does not add one).
    bool SkipToolkitButtonClickCallback = false;

    Engine::Button* ToolkitButton() const { return _button.Get(); }

    virtual std::string Text() const;
    virtual void SetTextValue(const std::string& text);
    virtual void SetInteractable(bool interactable);
    // Called by the owning UI's initialisation.
    virtual void Init() {}
    // The click (see the class comment).
    void OnClick() override;
    void SimulateClick() { OnClick(); }

    void UpdateMe(float deltaTime) override;
    // A hot key that went down in this frame calls the callback only: no events, no sound, no gate.
    void CheckHotKey();

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    std::shared_ptr<Engine::Sprite> Sprite() const;
    bool Interactable() const;
    bool Raycastable() const;
    void SetRaycastable(bool raycastable);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    float Alpha() const;
    void SetAlpha(float alpha);

    BaseButton& UpdateLocalization();
    // A known localisation token becomes its translation; any other text stays as given.
    BaseButton& SetText(std::string_view text);
    template <Engine::NamedEnum E>
    BaseButton& SetText(E value) {
        return SetText(std::string_view(Engine::EnumName(value)));
    }
    BaseButton& SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    BaseButton& SetSpriteColor(const Engine::Color& color);
    BaseButton& SetCallback(Action callback);
    BaseButton& SetHotKey(Engine::KeyCode key);
    void SetListenerAndHotKey(std::pair<Action, Engine::KeyCode> listenerAndHotKey);
    void SetTextColor(const Engine::Color& color);

    const std::string& LocalizationToken() const { return _localizationToken; }
    int ClickSound() const { return _clickSound; }
    // Whether the pointer is over a transparent pixel of the image; false (with an error) when the image's
    // texture cannot be read.
    bool IsPointerOverTransparentPixel();

    // Clears the static events and the tutorial gate; for tests.
    static void ResetStatics();

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_image", &BaseButton::_image),
                          Engine::Field("_button", &BaseButton::_button),
                          Engine::Field("_ignoreTransparentPixel", &BaseButton::_ignoreTransparentPixel),
                          Engine::Field("_text", &BaseButton::_text),
                          Engine::Field("_textAutoSize", &BaseButton::_textAutoSize),
                          Engine::Field("_localizationToken", &BaseButton::_localizationToken),
                          Engine::Field("_clickSound", &BaseButton::_clickSound),
                          Engine::Field("HotKey", &BaseButton::HotKey)};
    }

protected:
    void OnEnable() override;
    // Taps do not click a button: its toolkit button does.
    void OnTap() override {}
    void OnToolkitButtonClick();

private:
    int _clickSound = NO_SOUND;
    Engine::Ref<Engine::UiImage> _image;
    Engine::Ref<Engine::Button> _button;
    bool _ignoreTransparentPixel = false;
    Engine::Ref<Engine::RichText> _text;
    Engine::Ref<TextAutoSize> _textAutoSize;
    std::string _localizationToken;
    std::shared_ptr<Engine::Texture> _imageTexture;
};

}  // namespace Plugins::GeneralTools::Scripts::UI
