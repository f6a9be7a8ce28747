/*
 * Moves a HUD panel between _offset (hidden) and _defaultPos (shown) and switches its parts to
 * match the offer's state. Init binds the panel to an offer and has to come first, since Show and
 * ShowTimer pick the element by that offer's placement. Show presents the offer, ShowTimer the
 * running bonus, and Hide undoes both and can return the panel to the pool. All movement goes
 * through SlideTo and the single _tween, so a new slide replaces the one before.
 */
#include "game/presentation/ads/AdHudOffer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/localization/TimeAndValuesDrawer.h"
#include "framework/pooling/Pool.h"
#include "game/presentation/ads/AdOffer.h"

namespace Game::Scripts {

void AdHudOffer::Init(std::weak_ptr<AdOffer> offer, bool initCallback) {
    // A pooled panel can be initialised again for another offer, so the list is rebuilt, not
    // extended.
    _elements.clear();
    for (AdHudOfferElement* element : GetComponentsInChildren<AdHudOfferElement>(true)) {
        _elements.emplace_back(element);
    }
    _adOffer = offer;
    auto* button = _button.Get();
    if (initCallback && button != nullptr) {
        // The callback holds the offer weakly: the button does not keep it alive, and a press
        // after it is gone does nothing. Without initCallback the button's present callback is
        // left as it is.
        button->SetCallback([offer] {
            if (const auto alive = offer.lock()) {
                alive->OnPressedButton();
            }
        });
    }
}

// Gives the first element made for the offer's placement, or null when the panel has none; the
// callers then show the panel without a placement-specific part.
AdHudOfferElement* AdHudOffer::ElementOf(const AdOffer& offer) const {
    for (const auto& element : _elements) {
        if (AdHudOfferElement* match = element.Get();
            match != nullptr && match->Placement == offer.Placement()) {
            return match;
        }
    }
    return nullptr;
}

void AdHudOffer::SlideTo(const glm::vec2& position, bool pushToPool) {
    // Two slides at once would both write the container's position.
    _tween.Kill();
    Engine::RectTransform* container = _container.Get();
    if (container == nullptr) {
        return;
    }
    // The tween runs on after this call, so its callbacks hold Refs and check them at each step
    // instead of keeping raw pointers.
    Engine::Ref<Engine::RectTransform> rect(container);
    Engine::Ref<AdHudOffer> self(this);
    _tween =
        Engine::Tweens::To<glm::vec2>([rect] { return rect ? rect->AnchoredPosition() : glm::vec2(0.0f); },
                                      [rect](glm::vec2 value) {
                                          if (Engine::RectTransform* alive = rect.Get()) {
                                              alive->SetAnchoredPosition(value);
                                          }
                                      },
                                      position, SLIDE_SECONDS)
            .SetTarget(container);
    // Parking waits for the end of the slide; done at once, it would take the panel away before it
    // had moved out.
    if (pushToPool) {
        _tween.OnComplete([self] {
            if (AdHudOffer* panel = self.Get()) {
                GeneralTools::Pooling::Pool::PushToPool<AdHudOffer>(panel);
            }
        });
    }
}

// The two containers are alternatives: true shows the offer's and hides the bonus's, false the
// reverse.
void AdHudOffer::ShowContainers(bool showing) {
    if (Engine::RectTransform* shown = _showingContainer.Get()) {
        shown->Owner()->SetActive(showing);
    }
    if (Engine::RectTransform* playing = _playingContainer.Get()) {
        playing->Owner()->SetActive(!showing);
    }
}

void AdHudOffer::Show() {
    if (Engine::RectTransform* container = _container.Get()) {
        // Placed at the hidden position first, so that the slide in starts there even if the panel
        // was left halfway by an earlier one.
        container->SetAnchoredPosition(_offset);
    }
    SlideTo(_defaultPos, false);
    // The slider starts full and UpdateSlider empties it by passing on 1 minus its value: 0.25
    // sets the slider to 0.75.
    SetSlider(1.0f);
    const auto offer = _adOffer.lock();
    if (AdHudOfferElement* element = offer ? ElementOf(*offer) : nullptr) {
        if (Engine::Transform* before = element->BeforeUse.Get()) {
            before->Owner()->SetActive(true);
        }
    }
    ShowContainers(true);
    Owner()->SetActive(true);
}

// Slides in as Show does, but with the element's Use part and the playing container, and leaves
// the slider's value alone.
void AdHudOffer::ShowTimer() {
    if (Engine::RectTransform* container = _container.Get()) {
        container->SetAnchoredPosition(_offset);
    }
    SlideTo(_defaultPos, false);
    const auto offer = _adOffer.lock();
    if (AdHudOfferElement* element = offer ? ElementOf(*offer) : nullptr) {
        if (Engine::Transform* use = element->Use.Get()) {
            use->Owner()->SetActive(true);
        }
    }
    ShowContainers(false);
    Owner()->SetActive(true);
}

void AdHudOffer::Hide(bool pushToPool) {
    // Show and ShowTimer only switch element parts on, so both parts are switched off here, and
    // for all elements, not just the current offer's. Otherwise a reused panel could show the look
    // of its previous placement.
    for (const auto& element : _elements) {
        if (AdHudOfferElement* shown = element.Get()) {
            if (Engine::Transform* before = shown->BeforeUse.Get()) {
                before->Owner()->SetActive(false);
            }
            if (Engine::Transform* use = shown->Use.Get()) {
                use->Owner()->SetActive(false);
            }
        }
    }
    SlideTo(_offset, pushToPool);
    if (auto* button = _button.Get()) {
        // Cleared as the slide begins, so the button cannot press the offer while the panel moves
        // out.
        button->SetCallback(nullptr);
    }
    SetSlider(0.0f);
}

void AdHudOffer::SetSlider(float value) {
    if (Engine::Slider* slider = _slider.Get()) {
        slider->SetValue(value);
    }
}

// Gives 0 without a slider, which a caller cannot tell from an empty one.
float AdHudOffer::SliderValue() const {
    const Engine::Slider* slider = _slider.Get();
    return slider != nullptr ? slider->Value() : 0.0f;
}

void AdHudOffer::UpdateTimer(float seconds) {
    if (Engine::RichText* timer = _timer.Get()) {
        timer->SetText(GeneralTools::Localization::TimeAndValuesDrawer::GetTimeStr(seconds, 2, true));
    }
}

std::string AdHudOffer::TimerText() const {
    const Engine::RichText* timer = _timer.Get();
    return timer != nullptr ? timer->Text() : std::string();
}

// Gives the origin when there is no container, the same answer as for a container that stands
// there.
glm::vec2 AdHudOffer::ContainerPosition() const {
    const Engine::RectTransform* container = _container.Get();
    return container != nullptr ? container->AnchoredPosition() : glm::vec2(0.0f);
}

bool AdHudOffer::ShowingContainerShown() const {
    const Engine::RectTransform* shown = _showingContainer.Get();
    return shown != nullptr && shown->Owner()->ActiveSelf();
}

bool AdHudOffer::PlayingContainerShown() const {
    const Engine::RectTransform* playing = _playingContainer.Get();
    return playing != nullptr && playing->Owner()->ActiveSelf();
}

void AdHudOffer::OnDisable() {
    // A parked panel keeps no slide running.
    _tween.Kill();
    BaseUIBehaviour::OnDisable();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::AdHudOffer)
