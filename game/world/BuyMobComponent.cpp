/*
 * Connects a shop's pad and the shared buy button to the spawning of soldiers for one barracks.
 * Entering the pad or finishing the build makes this shop the window's current one; a press of the
 * button then passes through OnBuyMob to TrySpawnMob, which asks the barracks for a free dot and
 * ArmySoldiers for the soldier. The barracks is looked up only once all models have been created,
 * so until then the shop can't sell, and the saved purchases are replayed right after that lookup.
 * End undoes the hooks and cuts the window's view of the shop.
 */
#include "game/world/BuyMobComponent.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "framework/ui/GameUI.h"
#include "game/core/GameLayers.h"
#include "game/core/interfaces/ArmySoldiers.h"
#include "game/core/interfaces/GameServices.h"
#include "game/core/interfaces/IMobShop.h"
#include "game/presentation/markers/ArmyDot.h"
#include "game/presentation/views/InteractiveView.h"
#include "game/presentation/views/points/BuyMobPointView.h"
#include "game/presentation/windows/ButtonsWindow.h"
#include "game/world/ArmyComponent.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

namespace {

bool IsPlayer(const Engine::Collider* collider) {
    return collider != nullptr && collider->Layer() == static_cast<uint32_t>(GameLayers::PLAYER_LAYER);
}

}  // namespace

// The shop as the window sees it, cut off from the component when it ends.
class BuyMobComponent::Shop final : public IMobShop {
public:
    explicit Shop(BuyMobComponent* owner) : _owner(owner) {}
    // The window may still lock this object after the component has ended; with the owner cleared,
    // both questions about the shop answer false instead of reaching into it.
    void Detach() { _owner = nullptr; }

    bool CanSell() const override { return _owner != nullptr && _owner->CanSell(); }
    bool HasFreeSlot() const override { return _owner != nullptr && _owner->HasFreeSlot(); }
    int PlayerSoldiers() const override {
        const auto soldiers = ArmySoldiers::Current();
        return soldiers ? soldiers->SoldierCount(SideType::Player) : 0;
    }

private:
    BuyMobComponent* _owner;
};

BuyMobComponent::BuyMobComponent(BasePointModel* model)
    : BaseComponentOf<BasePointModel>(model),
      _buttonsWindow(GeneralTools::UI::GameUI::Get<ButtonsWindow>()),
      _shop(std::make_shared<Shop>(this)) {
    if (ButtonsWindow* window = _buttonsWindow.Get()) {
        _buyMobHandler = window->BuyMob.Add([this, alive = Alive()] {
            if (alive.lock()) {
                OnBuyMob();
            }
        });
    }
    if (BuyMobPointView* view = View(); view != nullptr && view->BuyInteractive() != nullptr) {
        _pad = view->BuyInteractive();
        _enterHandler = _pad->OnEnter.Add([this, alive = Alive()](Engine::Collider* collider) {
            if (alive.lock()) {
                OnBuyEnter(collider);
            }
        });
        _exitHandler = _pad->OnExit.Add([this, alive = Alive()](Engine::Collider* collider) {
            if (alive.lock()) {
                OnBuyExit(collider);
            }
        });
    }
    _modelsCreated = GameServices::Current().AllModelsCreated();
    if (_modelsCreated != nullptr) {
        _modelsCreatedHandler = _modelsCreated->Add([this, alive = Alive()] {
            if (alive.lock()) {
                OnAllModelsCreated();
            }
        });
    }
    // A shop that is already built when its component is made gets no build hook, so it shows its
    // panel only when the player steps on the pad.
    if (!model->Builded()) {
        // Stays hooked: a shop rebuilt after a level change shows its panel again.
        _builtHandler = model->OnBuilded.Add([this, alive = Alive()](BasePointModel*) {
            if (alive.lock()) {
                ShowPanel();
            }
        });
    }
}

// Covers a component destroyed without End; after End it only sets the owner to null again.
BuyMobComponent::~BuyMobComponent() {
    _shop->Detach();
}

BuyMobPointView* BuyMobComponent::View() const {
    return dynamic_cast<BuyMobPointView*>(Model()->View());
}

// The barracks is held weakly through its model and the component is fetched anew on each call, so
// a barracks that is gone turns into null and the shop stops selling without being told.
ArmyComponent* BuyMobComponent::Army() const {
    const auto army = _armyModel.lock();
    return army ? army->GetComponent<ArmyComponent>() : nullptr;
}

bool BuyMobComponent::CanSell() const {
    return Army() != nullptr && Model()->Builded() && Model()->Alive();
}

bool BuyMobComponent::HasFreeSlot() const {
    const ArmyComponent* army = Army();
    return army != nullptr && army->HasEmptyDot();
}

void BuyMobComponent::ShowPanel() {
    ButtonsWindow* window = _buttonsWindow.Get();
    if (window == nullptr) {
        return;
    }
    // This shop answers the buy button from now on; the window asks it whether it can sell.
    window->SetShop(_shop);
    window->Owner()->SetActive(true);
    window->ActivateBuyMobButton();
}

void BuyMobComponent::OnBuyEnter(Engine::Collider* collider) {
    if (IsPlayer(collider) && Model()->Builded() && Model()->Alive()) {
        ShowPanel();
    }
}

// Leaving is not tied to the shop's state, so the panel also closes if the shop broke while the
// player stood on the pad.
void BuyMobComponent::OnBuyExit(Engine::Collider* collider) {
    ButtonsWindow* window = _buttonsWindow.Get();
    if (window == nullptr || !IsPlayer(collider)) {
        return;
    }
    window->Owner()->SetActive(false);
    window->DeactivateBuyMobButton();
}

void BuyMobComponent::OnAllModelsCreated() {
    // The order matters: TrySpawnMob needs the barracks that GetArmy finds, so replaying the saved
    // purchases any earlier would spawn nothing, and the count reset in TryLoadSavedData would
    // lose them.
    UnhookModelsCreated();
    GetArmy();
    TryLoadSavedData();
}

void BuyMobComponent::GetArmy() {
    const BuyMobPointView* view = View();
    ArmyPointView* armyView = view != nullptr ? view->Army() : nullptr;
    const auto armyModel = armyView != nullptr ? armyView->Model() : nullptr;
    _armyModel = armyModel;
    if (Army() == nullptr) {
        Engine::Log::Error("The soldier shop {0} has no barracks: it sells nothing", Model()->ID());
    }
}

void BuyMobComponent::TryLoadSavedData() {
    const auto soldiers = ArmySoldiers::Current();
    const int bought = soldiers ? soldiers->BoughtCount() : -1;
    if (bought <= 0) {
        return;
    }
    // Bought again as the game loads; the ones that find no slot drop out of the count.
    soldiers->SetBoughtCount(0);
    // TrySpawnMob adds one to the count for each soldier it places. With 5 saved and room for 3,
    // the count goes from 0 to 3 and the last two rounds return early.
    for (int i = 0; i < bought; ++i) {
        TrySpawnMob();
    }
}

void BuyMobComponent::OnBuyMob() {
    ButtonsWindow* window = _buttonsWindow.Get();
    // The window has one buy button; only the shop whose panel it shows sells for it.
    if (window == nullptr || window->Shop().lock() != _shop || !CanSell()) {
        return;
    }
    TrySpawnMob();
}

// The checks come before SpawnSoldier, and the count grows only after it succeeds, so a failed try
// leaves the saved number as it was.
void BuyMobComponent::TrySpawnMob() {
    const auto soldiers = ArmySoldiers::Current();
    const ArmyComponent* army = Army();
    ArmyDot* dot = army != nullptr ? army->TryGetEmptyDot() : nullptr;
    const BuyMobPointView* view = View();
    if (!soldiers || dot == nullptr || view == nullptr) {
        return;
    }
    // A shop view without its own spawn point sends soldiers out from the view's position.
    const Engine::Transform* spawn =
        view->SpawnPoint() != nullptr ? view->SpawnPoint() : view->GetTransform();
    if (!soldiers->SpawnSoldier(SideType::Player, spawn->Position(), *dot)) {
        return;
    }
    // During the replay at load this shop may not be the one the window shows; another shop's
    // price is then left alone.
    if (ButtonsWindow* window = _buttonsWindow.Get(); window != nullptr && window->Shop().lock() == _shop) {
        window->RedrawPrice();
    }
    soldiers->SetBoughtCount(soldiers->BoughtCount() + 1);
}

void BuyMobComponent::UnhookModelsCreated() {
    // The event is the running game's; it is only touched while that game is still the one installed.
    if (_modelsCreated != nullptr && _modelsCreated == GameServices::Current().AllModelsCreated()) {
        _modelsCreated->Remove(_modelsCreatedHandler);
    }
    _modelsCreated = nullptr;
    _modelsCreatedHandler = 0;
}

void BuyMobComponent::End() {
    if (ButtonsWindow* window = _buttonsWindow.Get()) {
        window->BuyMob.Remove(_buyMobHandler);
    }
    if (InteractiveView* pad = _pad.Get()) {
        pad->OnEnter.Remove(_enterHandler);
        pad->OnExit.Remove(_exitHandler);
    }
    if (_builtHandler != 0) {
        Model()->OnBuilded.Remove(_builtHandler);
    }
    UnhookModelsCreated();
    _buyMobHandler = 0;
    _enterHandler = 0;
    _exitHandler = 0;
    _builtHandler = 0;
    _pad.Reset();
    _armyModel.reset();
    _shop->Detach();
    _alive.reset();
    BaseComponentOf::End();
}

}  // namespace Game::Scripts
