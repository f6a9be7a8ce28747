#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"

namespace Engine {
class Collider;
}

namespace Game::Scripts {

class ArmyDot;
class ArmyPointView;
class BasePointModel;
class ButtonsWindow;
class InteractiveView;

// The barracks: bought soldiers wait in its slots; the player on its battle pad takes them along with the
// take-army button, as many as the player's follow group takes.
class ArmyComponent : public GeneralTools::Model::BaseComponentOf<BasePointModel> {
public:
    explicit ArmyComponent(BasePointModel* model);

    // Whether a slot is empty and awaits nobody.
    bool HasEmptyDot() const;
    // The first such slot in list order, or null.
    ArmyDot* TryGetEmptyDot() const;
    // The take-army button: the soldiers still walking to their slots count as there, then the waiting
    // ones join the player's group in slot order while it takes more.
    void StartBattle();

    // While the player stands on the battle pad, keeps the take-army button usable exactly when a soldier
    // waits in a slot and the player's group takes another.
    void Update(float deltaTime) override;
    // Unhooks the button and the battle pad.
    void End() override;

private:
    ArmyPointView* View() const;
    bool Stands() const;
    bool AnySoldierWaits() const;
    bool CanTakeArmy() const;
    void RefreshTakeArmyButton(bool force);
    void CheckAwaitMob();
    void OnBattleEnter(Engine::Collider* collider);
    void OnBattleExit(Engine::Collider* collider);
    std::weak_ptr<bool> Alive() const { return _alive; }

    Engine::Ref<ButtonsWindow> _buttonsWindow;
    Engine::Ref<InteractiveView> _pad;
    bool _playerOnPad = false;
    GeneralTools::Event<>::Id _takeArmyHandler = 0;
    GeneralTools::Event<Engine::Collider*>::Id _enterHandler = 0;
    GeneralTools::Event<Engine::Collider*>::Id _exitHandler = 0;
    // Handlers still being delivered when the component ends find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Scripts
