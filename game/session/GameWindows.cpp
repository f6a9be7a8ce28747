#include "game/session/GameWindows.h"

#include "engine/core/SceneObject.h"
#include "framework/ui/GameUI.h"
#include "game/presentation/hud/BaseHud.h"
#include "game/presentation/hud/HudContainer.h"
#include "game/presentation/windows/LoadingWindow.h"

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

BaseHud* Hud() {
    HudContainer* container = GameUI::Get<HudContainer>();
    return container != nullptr ? container->GetHud(0) : nullptr;
}

BaseHud* OpenHud() {
    HudContainer* container = GameUI::Get<HudContainer>();
    if (container == nullptr) {
        return nullptr;
    }
    container->Owner()->SetActive(true);
    BaseHud* hud = container->GetHud(0);
    if (hud != nullptr && !hud->IsOpened()) {
        hud->Open();
    }
    return hud;
}

void Init() {
    GameUI::Init();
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
