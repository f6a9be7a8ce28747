/*
 * Turns pad and joystick events into one window per visit. Entering the pad of a standing station
 * sets _hasUnit and hooks the stick's StopDrag; leaving the pad or lifting the finger undoes both,
 * and the lift then asks the subclass for its window. The flag and the hook have to change
 * together.
 */
#include "game/world/UpgradeStationComponent.h"

#include "framework/ui/GameUI.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

UpgradeStationComponent::UpgradeStationComponent(BasePointModel* model, InteractiveView* pad)
    : BaseComponentOf<BasePointModel>(model),
      _pad(pad),
      _joystick(GeneralTools::UI::GameUI::Get<FloatingJoystick>()) {
    if (pad == nullptr) {
        return;
    }
    // The token is tested before any member is touched, since the captured pointer itself cannot
    // tell that the component is gone.
    _enterHandler = pad->OnEnter.Add([this, alive = Alive()](Engine::Collider* collider) {
        if (alive.lock()) {
            OnZoneEnter(collider);
        }
    });
    _exitHandler = pad->OnExit.Add([this, alive = Alive()](Engine::Collider* collider) {
        if (alive.lock()) {
            OnZoneExit(collider);
        }
    });
}

bool UpgradeStationComponent::StationStands() const {
    return Model()->Builded() && Model()->Alive();
}

// A repeated enter must not hook again, or the stored id would be overwritten and the first
// handler could not be removed. An enter before the station is built does not count; the player
// has to step on again.
void UpgradeStationComponent::OnZoneEnter(Engine::Collider* /*collider*/) {
    // The pad raises its events for the player only.
    if (_hasUnit || !StationStands()) {
        return;
    }
    _hasUnit = true;
    HookStick();
}

void UpgradeStationComponent::OnZoneExit(Engine::Collider* /*collider*/) {
    if (!_hasUnit) {
        return;
    }
    _hasUnit = false;
    UnhookStick();
}

void UpgradeStationComponent::OnStopDrag() {
    // The visit is used up before the window opens, and even if the station has broken.
    _hasUnit = false;
    UnhookStick();
    // The station may have broken while the player stood on its pad.
    if (StationStands()) {
        OpenWindow();
    }
}

void UpgradeStationComponent::HookStick() {
    if (FloatingJoystick* joystick = _joystick.Get()) {
        _stopDragHandler = joystick->StopDrag.Add([this, alive = Alive()] {
            if (alive.lock()) {
                OnStopDrag();
            }
        });
    }
}

void UpgradeStationComponent::UnhookStick() {
    if (FloatingJoystick* joystick = _joystick.Get(); joystick != nullptr && _stopDragHandler != 0) {
        joystick->StopDrag.Remove(_stopDragHandler);
    }
    _stopDragHandler = 0;
}

void UpgradeStationComponent::End() {
    if (InteractiveView* pad = _pad.Get()) {
        pad->OnEnter.Remove(_enterHandler);
        pad->OnExit.Remove(_exitHandler);
    }
    _enterHandler = 0;
    _exitHandler = 0;
    _hasUnit = false;
    UnhookStick();
    _alive.reset();
    BaseComponentOf::End();
}

}  // namespace Game::Scripts
