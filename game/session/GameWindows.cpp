#include "game/session/GameWindows.h"

#include "framework/ui/GameUI.h"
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

void EmulateLoading(float seconds) {
    if (auto* loading = GameUI::Get<LoadingWindow>()) {
        loading->EmulateLoading(seconds);
    }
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
