#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/presentation/ads/AdHudOfferElement.h"

namespace Game::Scripts {

class AdOffer;

// The pooled HUD panel of an ad offer: slides in with the offer's button and its remaining time, slides
// out when the offer ends, and shows the bonus's remaining time while it runs.
class AdHudOffer : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;

    // The panel shows the offer; with initCallback its button presses the offer.
    void Init(std::weak_ptr<AdOffer> offer, bool initCallback);
    void Show();
    void ShowTimer();
    // Slides out; with pushToPool the panel is parked when the slide ends.
    void Hide(bool pushToPool);
    void UpdateSlider(float value) { SetSlider(1.0f - value); }
    void SetSlider(float value);
    void UpdateTimer(float seconds);

    Plugins::GeneralTools::Scripts::UI::BaseButton* Button() const { return _button.Get(); }
    float SliderValue() const;
    std::string TimerText() const;
    glm::vec2 ContainerPosition() const;
    glm::vec2 ShownPosition() const { return _defaultPos; }
    glm::vec2 HiddenPosition() const { return _offset; }
    bool ShowingContainerShown() const;
    bool PlayingContainerShown() const;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_container", &AdHudOffer::_container),
                          Engine::Field("_showingContainer", &AdHudOffer::_showingContainer),
                          Engine::Field("_playingContainer", &AdHudOffer::_playingContainer),
                          Engine::Field("_defaultPos", &AdHudOffer::_defaultPos),
                          Engine::Field("_offset", &AdHudOffer::_offset),
                          Engine::Field("_slider", &AdHudOffer::_slider),
                          Engine::Field("_icon1", &AdHudOffer::_icon1),
                          Engine::Field("_timer", &AdHudOffer::_timer),
                          Engine::Field("_button", &AdHudOffer::_button)};
    }

protected:
    void OnDisable() override;

private:
    AdHudOfferElement* ElementOf(const AdOffer& offer) const;
    void SlideTo(const glm::vec2& position, bool pushToPool);
    void ShowContainers(bool showing);

    std::vector<Engine::Ref<AdHudOfferElement>> _elements;
    Engine::Ref<Engine::RectTransform> _container;
    Engine::Ref<Engine::RectTransform> _showingContainer;
    Engine::Ref<Engine::RectTransform> _playingContainer;
    glm::vec2 _defaultPos{0.0f, 0.0f};
    glm::vec2 _offset{0.0f, 0.0f};
    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::UiImage> _icon1;
    Engine::Ref<Engine::RichText> _timer;
    Engine::Ref<Plugins::GeneralTools::Scripts::UI::BaseButton> _button;
    std::weak_ptr<AdOffer> _adOffer;
    Engine::Tween _tween;
};

}  // namespace Game::Scripts
