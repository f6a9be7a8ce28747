#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"

namespace Engine {
class Collider;
}

namespace Game::Scripts {

class ArmyComponent;
class BasePointModel;
class BuyMobPointView;
class ButtonsWindow;
class IMobShop;
class InteractiveView;

// The soldier shop: the player on its buy pad sees the next soldier's price on the army buttons window,
// and a purchase sends a new soldier from the shop to the first free slot of its barracks. Only the shop
// that last showed the buy panel answers the button; a shop without a barracks, or a broken one, sells
// nothing. The region's purchase count is saved, and the soldiers bought come back when the game loads.
class BuyMobComponent : public GeneralTools::Model::BaseComponentOf<BasePointModel> {
public:
    explicit BuyMobComponent(BasePointModel* model);
    ~BuyMobComponent() override;

    // A soldier for the first free slot; nothing without one.
    void TrySpawnMob();
    // The barracks this shop fills, while it stands.
    ArmyComponent* Army() const;
    // Whether the shop stands, is built and not broken, and has a barracks.
    bool CanSell() const;
    bool HasFreeSlot() const;

    // Unhooks the button, the pad, the build and the level start.
    void End() override;

private:
    class Shop;

    BuyMobPointView* View() const;
    void ShowPanel();
    void OnBuyEnter(Engine::Collider* collider);
    void OnBuyExit(Engine::Collider* collider);
    void OnAllModelsCreated();
    void GetArmy();
    void TryLoadSavedData();
    void OnBuyMob();
    void UnhookModelsCreated();
    std::weak_ptr<bool> Alive() const { return _alive; }

    Engine::Ref<ButtonsWindow> _buttonsWindow;
    Engine::Ref<InteractiveView> _pad;
    std::weak_ptr<BasePointModel> _armyModel;
    // What the window asks of the shop; it holds it weakly.
    std::shared_ptr<Shop> _shop;
    GeneralTools::Event<>::Id _buyMobHandler = 0;
    GeneralTools::Event<Engine::Collider*>::Id _enterHandler = 0;
    GeneralTools::Event<Engine::Collider*>::Id _exitHandler = 0;
    GeneralTools::Event<BasePointModel*>::Id _builtHandler = 0;
    GeneralTools::Event<>* _modelsCreated = nullptr;
    GeneralTools::Event<>::Id _modelsCreatedHandler = 0;
    // Handlers still being delivered when the component ends find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Scripts
