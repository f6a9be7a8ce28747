#include "game/session/GameWindows.h"

#include <memory>

#include "framework/ui/GameUI.h"
#include "game/presentation/windows/LoadingWindow.h"
#include "game/presentation/windows/UpgradeParamWindow.h"
#include "game/presentation/windows/UpgradeToolsWindow.h"
#include "game/session/GameUpgradeShop.h"

namespace Game::Scripts::GameWindows {

using GeneralTools::UI::GameUI;

Engine::Ref<LoadingWindow> OpenLoading(float progress) {
    Engine::Ref<LoadingWindow> window(GameUI::GetBeforeInit<LoadingWindow>());
    if (auto* loading = window.Get()) {
        loading->Open(progress);
    }
    return window;
}

void UpdateLoading(const Engine::Ref<LoadingWindow>& window, float progress) {
    if (auto* loading = window.Get()) {
        loading->UpdateProgress(progress);
    }
}

void CloseLoading(const Engine::Ref<LoadingWindow>& window) {
    if (auto* loading = window.Get()) {
        loading->Close();
    }
}

void Init() {
    GameUI::Init();
}

void InitUpgradeWindows() {
    const auto shop = std::make_shared<GameUpgradeShop>();
    if (auto* window = GameUI::Get<UpgradeParamWindow>()) {
        window->Init(shop);
    }
    if (auto* window = GameUI::Get<UpgradeToolsWindow>()) {
        window->Init(shop);
    }
}
void UpdateLocalization() {
    GameUI::UpdateLocalization();
}
void Update(float deltaTime) {
    GameUI::UpdateAll(deltaTime);
}
void LateUpdate() {
    GameUI::LateUpdateAll();
}

}  // namespace Game::Scripts::GameWindows
