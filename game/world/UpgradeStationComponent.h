#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"
#include "framework/ui/FloatingJoystick.h"
#include "game/presentation/views/InteractiveView.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class BasePointModel;

// What the training place and the workbench share: a player who has walked onto the pad of the built,
// standing station and lifts the finger off the stick opens the station's window, once per visit (to
// open it again the player leaves the pad and comes back).
class UpgradeStationComponent : public GeneralTools::Model::BaseComponentOf<BasePointModel> {
public:
    // Hooks the pad; the stick is the one the game steers with.
    UpgradeStationComponent(BasePointModel* model, InteractiveView* pad);

    // Unhooks the pad and the stick.
    void End() override;

    // Whether the player is on the pad and the lift of the finger is awaited.
    bool HasUnit() const { return _hasUnit; }

protected:
    // Opens the station's own window.
    virtual void OpenWindow() = 0;

private:
    bool StationStands() const;
    void OnZoneEnter(Engine::Collider* collider);
    void OnZoneExit(Engine::Collider* collider);
    void OnStopDrag();
    void HookStick();
    void UnhookStick();
    std::weak_ptr<bool> Alive() const { return _alive; }

    Engine::Ref<InteractiveView> _pad;
    Engine::Ref<FloatingJoystick> _joystick;
    bool _hasUnit = false;
    GeneralTools::Event<Engine::Collider*>::Id _enterHandler = 0;
    GeneralTools::Event<Engine::Collider*>::Id _exitHandler = 0;
    GeneralTools::Event<>::Id _stopDragHandler = 0;
    // Handlers still being delivered when the component ends or goes find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Scripts
