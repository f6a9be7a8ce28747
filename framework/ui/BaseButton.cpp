/*
 * Turns toolkit clicks and hot keys into the button's callback, events and sound id. OnEnable
 * hooks the toolkit button, whose clicks pass through OnToolkitButtonClick, where one may be
 * swallowed, and then OnClick, which applies the filters before notifying anyone. Hot keys take a
 * shorter path from UpdateMe straight to the callback. The global events and the tutorial gate are
 * shared by all buttons and cleared by the hook at the end of the file. Image, label and toolkit
 * button are optional, so the accessors test each reference before using it.
 */
#include "framework/ui/BaseButton.h"

#include <cmath>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/localization/Localization.h"
#include "framework/ui/TextAutoSize.h"

namespace Plugins::GeneralTools::Scripts::UI {

::GeneralTools::Event<int>& BaseButton::ClickSoundEvent() {
    // Created on first use, so code that runs during static initialisation can already subscribe.
    static ::GeneralTools::Event<int> event;
    return event;
}

::GeneralTools::Event<>& BaseButton::AnyButtonClickedEvent() {
    static ::GeneralTools::Event<> event;
    return event;
}

void BaseButton::ResetStatics() {
    ClickSoundEvent().Clear();
    AnyButtonClickedEvent().Clear();
    AllowedTutorialButton.Reset();
}

void BaseButton::OnEnable() {
    InteractableUIItem::OnEnable();
    if (!_button) {
        // A reference already set, for instance through the serialised fields, is kept; the lookup
        // on the object is only the fallback.
        _button = GetComponent<Engine::Button>();
    }
    if (Engine::Button* button = _button.Get()) {
        // Listeners bound in the scene stay; those added by code are replaced by this button's own.
        button->OnClick().RemoveAllListeners();
        // The listener holds a Ref and tests it at each click, where a raw pointer could outlive
        // this button.
        Engine::Ref<BaseButton> self(this);
        button->OnClick().AddListener([self] {
            if (self) {
                self->OnToolkitButtonClick();
            }
        });
    }
    // A swallow still pending from before the button was disabled must not eat the first click
    // after it is enabled again.
    SkipToolkitButtonClickCallback = false;
}

void BaseButton::OnToolkitButtonClick() {
    if (SkipToolkitButtonClickCallback) {
        // The flag is used up here, so one request swallows a single click.
        SkipToolkitButtonClickCallback = false;
        return;
    }
    OnClick();
}

void BaseButton::OnClick() {
    if (_ignoreTransparentPixel && IsPointerOverTransparentPixel()) {
        return;
    }
    // Tested before the gate, so a click on a non-interactable button does not use up the tutorial
    // step.
    if (!Interactable()) {
        return;
    }
    if (AllowedTutorialButton) {
        if (AllowedTutorialButton.Get() != this) {
            return;
        }
        // The gate is cleared before the callback runs, so a callback that sets the next tutorial
        // button does not have its choice wiped.
        AllowedTutorialButton.Reset();
    }
    if (Callback) {
        Callback();
    }
    ClickedEvent.Invoke();
    AnyButtonClickedEvent().Invoke();
    if (_clickSound != NO_SOUND) {
        ClickSoundEvent().Invoke(_clickSound);
    }
}

void BaseButton::UpdateMe(float /*deltaTime*/) {
    CheckHotKey();
}

void BaseButton::CheckHotKey() {
    if (HotKey == Engine::KeyCode::None || !Engine::Input::Current().KeyDown(HotKey) || !Interactable()) {
        return;
    }
    if (Callback) {
        Callback();
    }
}

void BaseButton::OnPointerEnter(Engine::PointerEventData& eventData) {
    // The button's own callback needs an interactable button and runs first; the base class hears
    // of the pointer either way.
    if (Interactable() && OnEnter) {
        OnEnter();
    }
    InteractableUIItem::OnPointerEnter(eventData);
}

void BaseButton::OnPointerExit(Engine::PointerEventData& eventData) {
    if (Interactable() && OnExit) {
        OnExit();
    }
    InteractableUIItem::OnPointerExit(eventData);
}

void BaseButton::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    if (Interactable() && OnDown) {
        OnDown();
    }
    // A new press starts clean: a swallow left over from a repeat whose release produced no toolkit click
    // (released beside the button, or the button turned off meanwhile) must not eat this press's click.
    SkipToolkitButtonClickCallback = false;
    // The other three pointer handlers forward to the base class; this one calls RecordPress
    // instead.
    RecordPress();
}

void BaseButton::OnPointerUp(Engine::PointerEventData& eventData) {
    if (Interactable() && OnUp) {
        OnUp();
    }
    InteractableUIItem::OnPointerUp(eventData);
}

std::string BaseButton::Text() const {
    // The auto-sized label wins when both labels are set, in the same order as in SetTextValue, so
    // reading returns what was written.
    if (_textAutoSize) {
        return _textAutoSize->Text();
    }
    if (_text) {
        return _text->Text();
    }
    return {};
}

void BaseButton::SetTextValue(const std::string& text) {
    if (_textAutoSize) {
        _textAutoSize->SetText(text);
    } else if (_text) {
        _text->SetText(text);
    }
}

bool BaseButton::Interactable() const {
    return _button && _button->Interactable();
}

void BaseButton::SetInteractable(bool interactable) {
    if (_button) {
        _button->SetInteractable(interactable);
    }
    // Raised even when the value stays the same or there is no toolkit button, so listeners should
    // read Interactable() rather than assume a change.
    InteractableChangedEvent.Invoke();
}

std::shared_ptr<Engine::Sprite> BaseButton::Sprite() const {
    return _image ? _image->GetSprite() : nullptr;
}

bool BaseButton::Raycastable() const {
    return _image && _image->RaycastTarget();
}

void BaseButton::SetRaycastable(bool raycastable) {
    if (_image) {
        _image->SetRaycastTarget(raycastable);
    }
}

bool BaseButton::Enabled() const {
    return _button && _button->Enabled();
}

void BaseButton::SetEnabled(bool enabled) {
    if (_button) {
        _button->SetEnabled(enabled);
    }
}

float BaseButton::Alpha() const {
    // Read from the image alone, although SetAlpha also writes the label; without an image the
    // button reports fully opaque.
    return _image ? _image->GetColor().a : 1.0f;
}

void BaseButton::SetAlpha(float alpha) {
    if (_image) {
        _image->SetColor(_image->GetColor().WithAlpha(alpha));
    }
    if (_text) {
        _text->SetColor(_text->GetColor().WithAlpha(alpha));
    }
}

BaseButton& BaseButton::UpdateLocalization() {
    if (!_localizationToken.empty()) {
        SetTextValue(::GeneralTools::Localization::Localization::Localized(_localizationToken));
    }
    return *this;
}

BaseButton& BaseButton::SetText(std::string_view text) {
    // The stored token is left alone, so a button that has one shows its translation again at the
    // next UpdateLocalization.
    SetTextValue(::GeneralTools::Localization::Localization::Localized(text));
    return *this;
}

BaseButton& BaseButton::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (_image) {
        _image->SetSprite(std::move(sprite));
    }
    return *this;
}

BaseButton& BaseButton::SetSpriteColor(const Engine::Color& color) {
    if (_image) {
        _image->SetColor(color);
    }
    return *this;
}

BaseButton& BaseButton::SetCallback(Action callback) {
    Callback = std::move(callback);
    return *this;
}

BaseButton& BaseButton::SetHotKey(Engine::KeyCode key) {
    HotKey = key;
    return *this;
}

void BaseButton::SetListenerAndHotKey(std::pair<Action, Engine::KeyCode> listenerAndHotKey) {
    Callback = std::move(listenerAndHotKey.first);
    HotKey = listenerAndHotKey.second;
}

void BaseButton::SetTextColor(const Engine::Color& color) {
    if (_text) {
        _text->SetColor(color);
    }
}

bool BaseButton::IsPointerOverTransparentPixel() {
    Engine::UiImage* image = _image.Get();
    const std::shared_ptr<Engine::Sprite> sprite = image != nullptr ? image->GetSprite() : nullptr;
    const std::shared_ptr<Engine::Texture> texture = sprite ? sprite->Texture : nullptr;
    // Each failure in this method answers false, which lets OnClick go on: a missing or unreadable
    // texture switches the filter off rather than blocking the button.
    if (!texture || !texture->IsReadable()) {
        Engine::Log::Error("Image: {0} is not readable", Name());
        return false;
    }
    _imageTexture = texture;
    Engine::RectTransform* rect = RectTransform();
    if (rect == nullptr) {
        return false;
    }
    glm::vec2 local(0.0f);
    if (!Engine::RectTransform::ScreenPointToLocalPointInRectangle(
            *rect, Engine::EventSystem::Current().PointerPosition(), nullptr, local)) {
        return false;
    }
    // The local point is measured from the pivot: take it from the rect's lower-left corner, then read
    // the matching pixel of the sprite's own area of the texture.
    const Engine::RectTransform::Rect area = rect->GetRect();
    // Guards the divisions below against a collapsed rect.
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return false;
    }
    // For a rect 200 wide with a centred pivot, area.x is -100, so local.x = 50 gives u = 150 /
    // 200 = 0.75. If the sprite's area starts at pixel 64 and is 32 wide, the column is 64 + 24 =
    // 88.
    const float u = (local.x - area.x) / area.width;
    const float v = (local.y - area.y) / area.height;
    const int column = static_cast<int>(sprite->Rect.x + u * sprite->Rect.z);
    const int row = static_cast<int>(sprite->Rect.y + v * sprite->Rect.w);
    // Only an alpha of exactly zero counts as transparent; the faintest visible pixel still takes
    // the click.
    return texture->Alpha(column, row) == 0;
}

namespace {
// Button events lose their listeners, which went with the scene.
[[maybe_unused]] const int RESET_HOOK = Engine::EngineLoop::AddHook(
    Engine::EngineLoop::Phase::Reset, [] { BaseButton::ResetStatics(); },
    Engine::EngineLoop::ResetOrder::VIEWS);
}  // namespace

}  // namespace Plugins::GeneralTools::Scripts::UI

FRONTIER_REGISTER_COMPONENT(Plugins::GeneralTools::Scripts::UI::BaseButton)
