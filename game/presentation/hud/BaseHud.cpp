/*
 * Finds the screen's elements by type and moves them between their usual place and an overlay
 * above the windows. CollectHudElements must run before Init, which sets up what was collected and
 * gathers the game-play elements itself. During Init the elements record their parent and
 * position, so it must run while they are still in place; ReturnFromOverlay later restores exactly
 * that.
 */
#include "game/presentation/hud/BaseHud.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/model/Models.h"
#include "framework/ui/GameUI.h"
#include "game/presentation/hud/BadgeNotification.h"
#include "game/presentation/hud/GamePlayElementUI.h"
#include "game/presentation/hud/HUDElement.h"
#include "game/presentation/tutorial/TutorialModel.h"

namespace Game::Scripts {

using GeneralTools::UI::BaseWindow;

void BaseHud::CollectHudElements() {
    // Starts from empty, so a repeated call does not double the entries.
    HudElements.clear();
    for (HUDElement* element : Owner()->GetComponentsInChildren<HUDElement>(true)) {
        HudElements.emplace_back(element);
    }
}

void BaseHud::Init() {
    GamePlayElements.clear();
    // The search starts at the UI root and not at the HUD, because these elements sit outside it.
    // Without a root the list stays empty.
    if (Engine::Transform* root = GeneralTools::UI::GameUI::Root()) {
        for (GamePlayElementUI* element : root->Owner()->GetComponentsInChildren<GamePlayElementUI>(true)) {
            element->Init();
            GamePlayElements.emplace_back(element);
        }
    }
    for (auto& element : HudElements) {
        if (HUDElement* hudElement = element.Get()) {
            hudElement->Init();
        }
    }
    BaseWindow::Init();
}

void BaseHud::RedrawBadgeNotification(BadgeNotificationType type, int count) {
    // Goes on after a match, so several badges of one type show the same count.
    for (auto& badge : BadgeNotifications) {
        if (BadgeNotification* notification = badge.Get();
            notification != nullptr && notification->Type() == type) {
            notification->Redraw(count);
        }
    }
}

// The first match wins: a second element of the same type is not reached through this lookup, and
// so neither by showing, hiding nor lifting. A type without an element gives null, which the
// callers skip.
HUDElement* BaseHud::GetHudElement(GamePlayElement element) const {
    for (const auto& candidate : HudElements) {
        if (HUDElement* hudElement = candidate.Get();
            hudElement != nullptr && hudElement->Type() == element) {
            return hudElement;
        }
    }
    return nullptr;
}

GamePlayElementUI* BaseHud::GetGamePlayElement(GamePlayElement element) const {
    for (const auto& candidate : GamePlayElements) {
        if (GamePlayElementUI* ui = candidate.Get(); ui != nullptr && ui->Type() == element) {
            return ui;
        }
    }
    return nullptr;
}

void BaseHud::ShowElements(const std::vector<GamePlayElement>& elements) {
    for (const GamePlayElement element : elements) {
        if (HUDElement* hudElement = GetHudElement(element)) {
            hudElement->Show();
        }
    }
}

void BaseHud::HideElements(const std::vector<GamePlayElement>& elements) {
    for (const GamePlayElement element : elements) {
        if (HUDElement* hudElement = GetHudElement(element)) {
            hudElement->Hide();
        }
    }
}

void BaseHud::MoveToOverlay(const std::vector<GamePlayElement>& elements) {
    Engine::Transform* overlay = BaseWindow::HudOverlayTransform();
    // Without an overlay everything stays where it is and nothing is shown.
    if (overlay == nullptr) {
        return;
    }
    for (const GamePlayElement element : elements) {
        if (HUDElement* hudElement = GetHudElement(element)) {
            // Already lifted, so a repeated call neither moves nor shows it again.
            if (hudElement->GetTransform()->Parent() == overlay) {
                continue;
            }
            hudElement->GetTransform()->SetParent(overlay, true);
            hudElement->Show();
        }
        if (GamePlayElementUI* ui = GetGamePlayElement(element);
            ui != nullptr && ui->GetTransform()->Parent() != overlay) {
            ui->GetTransform()->SetParent(overlay, true);
            ui->Owner()->SetActive(true);
        }
    }
}

// Each element goes back to the place noted in its own Init. Its active state is left alone, so
// one that MoveToOverlay switched on stays shown.
void BaseHud::ReturnFromOverlay(const std::vector<GamePlayElement>& elements) {
    for (const GamePlayElement element : elements) {
        if (HUDElement* hudElement = GetHudElement(element)) {
            hudElement->RestorePosition();
        }
        if (GamePlayElementUI* ui = GetGamePlayElement(element)) {
            ui->RestorePosition();
        }
    }
}

void BaseHud::SetActiveHudOverlayBack(bool active) {
    if (Engine::Transform* overlay = BaseWindow::HudOverlayTransform()) {
        overlay->Owner()->SetActive(active);
    }
}

// Unlike ReturnFromOverlay, this puts the HUD elements directly under the HUD, not under their
// recorded parent, and hides them.
void BaseHud::ReturnFromOverlayAndDeactivate(const std::vector<GamePlayElement>& elements) {
    for (const GamePlayElement element : elements) {
        if (HUDElement* hudElement = GetHudElement(element)) {
            hudElement->GetTransform()->SetParent(GetTransform(), true);
            hudElement->Hide();
        }
    }
}

void BaseHud::ReturnAllBackFromOverlay() {
    Engine::Transform* overlay = BaseWindow::HudOverlayTransform();
    // Child 0 is taken each time because reparenting removes it from the overlay: with 3 children
    // the count runs 3, 2, 1, 0. An index counting up would skip children as the list shrinks.
    // They end up directly under the HUD, whatever parent they had recorded.
    while (overlay != nullptr && overlay->ChildCount() > 0) {
        overlay->GetChild(0)->SetParent(GetTransform(), true);
    }
}

void BaseHud::OnAboveWindowClosed(BaseWindow* window) {
    // A running tutorial keeps what it lifted above the windows; otherwise everything comes back.
    const auto tutorial = GeneralTools::Model::Models::Get<TutorialModel>();
    // A missing tutorial model counts as no running tutorial. The check decides only about the
    // overlay; the base handles the closed window in both cases.
    if (!tutorial || !tutorial->IsActive()) {
        ReturnAllBackFromOverlay();
    }
    BaseWindow::OnAboveWindowClosed(window);
}

}  // namespace Game::Scripts
