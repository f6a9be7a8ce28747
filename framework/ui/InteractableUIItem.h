#pragma once

#include <cstdint>

#include "engine/ui/EventHandlers.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseUIBehaviour.h"

namespace Plugins::GeneralTools::Scripts::UI {

// A UI element that turns the toolkit's pointer events into a tap test (a press shorter than CLICK_TIME
// seconds of game time) and tracks which item the pointer is over.
class InteractableUIItem : public BaseUIBehaviour,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler {
public:
    // The longest press, in seconds of game time, that counts as a tap.
    static constexpr float CLICK_TIME = 0.4f;

    // Raised when the pointer is released over the item.
    ::GeneralTools::Event<> PointerDown;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    // Called by a tap.
    virtual void OnClick() {}

    // Whether the pointer is over some item.
    static bool IsOver();
    static InteractableUIItem* CurrentOverlapped();
    // Frame number of the last pointer event on any item.
    static uint64_t LastInteractionFrame() { return _lastInteractionFrame; }
    // Forgets the overlap and the last interaction; for tests.
    static void ResetStatics();

protected:
    static void RecordInteractionFrame();
    // Records the press time; the pointer-down handling shared with derived items.
    void RecordPress();
    // Raises PointerDown and runs the tap test; the pointer-up handling shared with derived items.
    void HandleRelease();
    // What a tap does: the item's OnClick. A button overrides this, because its own OnClick is its click,
    // which only its toolkit button, SimulateClick and a repeater may run.
    virtual void OnTap() { OnClick(); }
    void EndOverlap();

    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<InteractableUIItem> _currentOverlapped;
    static inline uint64_t _lastInteractionFrame = 0;
    // Game time (scaled seconds since start) of the last press.
    double _downTime = 0.0;
};

}  // namespace Plugins::GeneralTools::Scripts::UI
