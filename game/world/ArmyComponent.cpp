/*
 * Runs the barracks' battle pad and the take-army button. Stepping on the pad opens the buttons
 * window, Update keeps the button in step with the slots and the player's group, and stepping off
 * closes the window. A press of the button reaches StartBattle, which moves soldiers from the
 * slots to the group. The handlers are hooked in the constructor and released in End, so End has
 * to run before the component is dropped.
 */
#include "game/world/ArmyComponent.h"

#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "framework/ui/GameUI.h"
#include "game/core/GameLayers.h"
#include "game/core/interfaces/ArmySoldiers.h"
#include "game/presentation/markers/ArmyDot.h"
#include "game/presentation/views/InteractiveView.h"
#include "game/presentation/views/points/ArmyPointView.h"
#include "game/presentation/windows/ButtonsWindow.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

namespace {

bool IsPlayer(const Engine::Collider* collider) {
    return collider != nullptr && collider->Layer() == static_cast<uint32_t>(GameLayers::PLAYER_LAYER);
}

}  // namespace

ArmyComponent::ArmyComponent(BasePointModel* model)
    : BaseComponentOf<BasePointModel>(model), _buttonsWindow(GeneralTools::UI::GameUI::Get<ButtonsWindow>()) {
    if (ButtonsWindow* window = _buttonsWindow.Get()) {
        // The handler holds a weak token beside the raw pointer: once End has reset _alive, the
        // lock fails and the component is not touched.
        _takeArmyHandler = window->TakeArmy.Add([this, alive = Alive()] {
            if (alive.lock()) {
                StartBattle();
            }
        });
    }
    ArmyPointView* view = View();
    InteractiveView* pad = view != nullptr ? view->BattleInteractive() : nullptr;
    if (pad == nullptr) {
        return;
    }
    // Kept so that End unhooks from this very pad without going through the view again.
    _pad = pad;
    _enterHandler = pad->OnEnter.Add([this, alive = Alive()](Engine::Collider* collider) {
        if (alive.lock()) {
            OnBattleEnter(collider);
        }
    });
    _exitHandler = pad->OnExit.Add([this, alive = Alive()](Engine::Collider* collider) {
        if (alive.lock()) {
            OnBattleExit(collider);
        }
    });
}

ArmyPointView* ArmyComponent::View() const {
    return dynamic_cast<ArmyPointView*>(Model()->View());
}

bool ArmyComponent::Stands() const {
    return Model()->Builded() && Model()->Alive();
}

ArmyDot* ArmyComponent::TryGetEmptyDot() const {
    const ArmyPointView* view = View();
    if (view == nullptr) {
        return nullptr;
    }
    for (const auto& held : view->ArmyDots()) {
        ArmyDot* dot = held.Get();
        // A slot can be empty and yet reserved for a soldier on the way, so both are checked.
        if (dot != nullptr && dot->IsEmpty() && !dot->IsAwaitMob()) {
            return dot;
        }
    }
    return nullptr;
}

bool ArmyComponent::HasEmptyDot() const {
    return TryGetEmptyDot() != nullptr;
}

bool ArmyComponent::AnySoldierWaits() const {
    const ArmyPointView* view = View();
    if (view == nullptr) {
        return false;
    }
    for (const auto& held : view->ArmyDots()) {
        // A soldier still on the way to an empty slot does not count here, so walkers alone do not
        // make the button usable.
        if (const ArmyDot* dot = held.Get(); dot != nullptr && !dot->IsEmpty()) {
            return true;
        }
    }
    return false;
}

void ArmyComponent::OnBattleEnter(Engine::Collider* collider) {
    ButtonsWindow* window = _buttonsWindow.Get();
    // Another collider, or a barracks that is unbuilt or no longer alive, opens nothing.
    if (window == nullptr || !Stands() || !IsPlayer(collider)) {
        return;
    }
    // The shop's pad hides the window's object on leaving; the button only works inside an active one.
    window->Owner()->SetActive(true);
    window->ActivateTakeArmyButton();
    window->Open();
    _playerOnPad = true;
    // Set once the window is open: opening makes its buttons usable again.
    RefreshTakeArmyButton(true);
}

bool ArmyComponent::CanTakeArmy() const {
    const auto soldiers = ArmySoldiers::Current();
    return Stands() && AnySoldierWaits() && soldiers && soldiers->GroupCanTakeSoldier();
}

void ArmyComponent::RefreshTakeArmyButton(bool force) {
    ButtonsWindow* window = _buttonsWindow.Get();
    auto* button = window != nullptr ? window->TakeArmyButton() : nullptr;
    if (button == nullptr) {
        return;
    }
    const bool usable = CanTakeArmy();
    // Without force the button is written only on a change, so the call each frame costs little
    // while nothing happens.
    if (force || usable != button->Interactable()) {
        button->SetInteractable(usable);
    }
}

void ArmyComponent::Update(float /*deltaTime*/) {
    // Soldiers settle in their slots, die or join the ring while the player stands on the pad: the
    // button follows them rather than keeping what it showed when the player stepped on.
    if (_playerOnPad) {
        RefreshTakeArmyButton(false);
    }
}

void ArmyComponent::OnBattleExit(Engine::Collider* collider) {
    ButtonsWindow* window = _buttonsWindow.Get();
    // Whether the barracks stands is not asked here: if it fell while the player was on the pad,
    // the window must still close.
    if (window == nullptr || !IsPlayer(collider)) {
        return;
    }
    _playerOnPad = false;
    window->DeactivateTakeArmyButton();
    window->Close();
}

void ArmyComponent::CheckAwaitMob() {
    const ArmyPointView* view = View();
    if (view == nullptr) {
        return;
    }
    for (const auto& held : view->ArmyDots()) {
        if (ArmyDot* dot = held.Get(); dot != nullptr && dot->IsAwaitMob()) {
            // The awaited soldier is put in the slot at once, without waiting for the arrival.
            dot->SetMob(dot->AwaitMob());
        }
    }
}

void ArmyComponent::StartBattle() {
    const auto soldiers = ArmySoldiers::Current();
    const ArmyPointView* view = View();
    if (!soldiers || view == nullptr) {
        return;
    }
    // Has to come before the slots are gathered, or soldiers still walking would be left out.
    CheckAwaitMob();
    // The filled slots are gathered first, so that joining does not happen while the view's list
    // is being walked; each reference is checked again before use.
    std::vector<Engine::Ref<ArmyDot>> holding;
    for (const auto& held : view->ArmyDots()) {
        if (const ArmyDot* dot = held.Get(); dot != nullptr && !dot->IsEmpty()) {
            holding.push_back(held);
        }
    }
    for (const auto& held : holding) {
        ArmyDot* dot = held.Get();
        if (dot == nullptr) {
            continue;
        }
        // Asked anew before each soldier. With three waiting and room for two, two join, the third
        // keeps its slot and the button becomes unusable.
        if (!soldiers->GroupCanTakeSoldier()) {
            if (ButtonsWindow* window = _buttonsWindow.Get(); window != nullptr && window->TakeArmyButton()) {
                window->TakeArmyButton()->SetInteractable(false);
            }
            break;
        }
        // The soldier joins before the slot is cleared, since the slot is where the pointer is
        // read from.
        soldiers->JoinGroup(dot->Mob());
        dot->SetMob(nullptr);
    }
}

void ArmyComponent::End() {
    if (ButtonsWindow* window = _buttonsWindow.Get()) {
        window->TakeArmy.Remove(_takeArmyHandler);
    }
    if (InteractiveView* pad = _pad.Get()) {
        pad->OnEnter.Remove(_enterHandler);
        pad->OnExit.Remove(_exitHandler);
    }
    _takeArmyHandler = 0;
    _enterHandler = 0;
    _exitHandler = 0;
    _pad.Reset();
    _playerOnPad = false;
    // Removing the handlers covers later events; dropping the token covers an event that is being
    // delivered right now.
    _alive.reset();
    BaseComponentOf::End();
}

}  // namespace Game::Scripts
