/*
 * Forwards window calls to the UI framework when both UI headers are found at compile time, and
 * otherwise compiles the same functions as ones that do nothing, so callers need no conditions of
 * their own. OpenLoading returns the reference that the caller passes back to UpdateLoading and
 * CloseLoading; both skip their work when it yields null.
 */
#include "game/core/GameWindows.h"

#if __has_include("framework/ui/GameUI.h") && __has_include("game/presentation/windows/LoadingWindow.h")
#define FRONTIER_HAS_WINDOWS 1
#include "framework/ui/GameUI.h"
#include "game/presentation/windows/LoadingWindow.h"
#endif

namespace Game::Scripts::GameWindows {

#ifdef FRONTIER_HAS_WINDOWS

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
void UpdateLocalization() {
    GameUI::UpdateLocalization();
}
void Update(float deltaTime) {
    GameUI::UpdateAll(deltaTime);
}
void LateUpdate() {
    GameUI::LateUpdateAll();
}

#else

// The empty reference can still be passed to the two functions below, which ignore it.
Engine::Ref<LoadingWindow> OpenLoading(float) {
    return {};
}
void UpdateLoading(const Engine::Ref<LoadingWindow>&, float) {}
void CloseLoading(const Engine::Ref<LoadingWindow>&) {}
void Init() {}
void UpdateLocalization() {}
void Update(float) {}
void LateUpdate() {}

#endif

}  // namespace Game::Scripts::GameWindows
