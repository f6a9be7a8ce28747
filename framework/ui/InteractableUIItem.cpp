/*
 * Feeds pointer events into state shared by all items, namely the item under the pointer and the
 * frame of the last interaction, and into a press time kept per item. A release compares that time
 * with the clock to decide on a tap. Disabling or destroying an item ends its overlap just as a
 * pointer exit does.
 */
#include "framework/ui/InteractableUIItem.h"

#include "engine/core/EngineLoop.h"
#include "engine/core/Time.h"

namespace Plugins::GeneralTools::Scripts::UI {

void InteractableUIItem::RecordInteractionFrame() {
    _lastInteractionFrame = Engine::Time::FrameCount();
}

void InteractableUIItem::OnPointerEnter(Engine::PointerEventData& /*eventData*/) {
    RecordInteractionFrame();
    _currentOverlapped = this;
}

void InteractableUIItem::OnPointerExit(Engine::PointerEventData& /*eventData*/) {
    EndOverlap();
}

void InteractableUIItem::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    RecordPress();
}

void InteractableUIItem::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    HandleRelease();
}

void InteractableUIItem::RecordPress() {
    RecordInteractionFrame();
    _downTime = Engine::Time::TimeSinceStart();
}

void InteractableUIItem::HandleRelease() {
    RecordInteractionFrame();
    // Raised before the tap test and whatever the length of the press: one from 10.0 s to 10.3 s
    // then also runs OnTap, one until 10.5 s does not.
    PointerDown.Invoke();
    // Game time: while the time scale is 0 every press is a tap.
    if (static_cast<float>(Engine::Time::TimeSinceStart() - _downTime) < CLICK_TIME) {
        OnTap();
    }
}

void InteractableUIItem::EndOverlap() {
    RecordInteractionFrame();
    // If another item was entered before this one's exit arrives, the newer overlap stays.
    if (_currentOverlapped.Get() == this) {
        _currentOverlapped.Reset();
    }
}

void InteractableUIItem::OnDisable() {
    EndOverlap();
}

void InteractableUIItem::OnDestroy() {
    EndOverlap();
}

bool InteractableUIItem::IsOver() {
    return static_cast<bool>(_currentOverlapped);
}

InteractableUIItem* InteractableUIItem::CurrentOverlapped() {
    return _currentOverlapped.Get();
}

void InteractableUIItem::ResetStatics() {
    _currentOverlapped.Reset();
    _lastInteractionFrame = 0;
}

namespace {
// The overlapped item went with the scene.
[[maybe_unused]] const int RESET_HOOK = Engine::EngineLoop::AddHook(
    Engine::EngineLoop::Phase::Reset, [] { InteractableUIItem::ResetStatics(); },
    Engine::EngineLoop::ResetOrder::VIEWS);
}  // namespace

}  // namespace Plugins::GeneralTools::Scripts::UI
