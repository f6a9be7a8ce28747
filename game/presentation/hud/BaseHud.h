#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/BaseWindow.h"
#include "game/core/enums/GamePlayElement.h"
#include "game/presentation/hud/BadgeNotificationType.h"

namespace Game::Scripts {

class BadgeNotification;
class GamePlayElementUI;
class HUDElement;

// The base of the always-open game screen: its elements and badges, and the lifting of elements above the
// windows (under the HUD overlay container) and back, for tutorials.
class BaseHud : public GeneralTools::UI::BaseWindow {
public:
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }

    void Init() override;
    void OnAboveWindowClosed(GeneralTools::UI::BaseWindow* window) override;

    virtual void InitParams() {}
    virtual void RedrawBadgeNotification(BadgeNotificationType type, int count);
    virtual void OnCompletedTask() {}
    virtual HUDElement* GetHudElement(GamePlayElement element) const;
    virtual GamePlayElementUI* GetGamePlayElement(GamePlayElement element) const;
    virtual void ShowElements(const std::vector<GamePlayElement>& elements);
    virtual void HideElements(const std::vector<GamePlayElement>& elements);
    virtual void MoveToOverlay(const std::vector<GamePlayElement>& elements);
    virtual void ReturnFromOverlay(const std::vector<GamePlayElement>& elements);
    virtual void SetActiveHudOverlayBack(bool active);
    virtual void ReturnFromOverlayAndDeactivate(const std::vector<GamePlayElement>& elements);
    virtual void ReturnAllBackFromOverlay();
    virtual void PlayIncome() {}

protected:
    // Gathers the HUD's elements (inactive ones too); the Hud does so before its own set-up.
    void CollectHudElements();
    std::vector<Engine::Ref<HUDElement>> HudElements;
    std::vector<Engine::Ref<GamePlayElementUI>> GamePlayElements;
    std::vector<Engine::Ref<BadgeNotification>> BadgeNotifications;

private:
    int _id = 0;
};

}  // namespace Game::Scripts
