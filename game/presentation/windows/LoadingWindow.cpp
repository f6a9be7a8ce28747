/*
 * Drives one fill image in two ways: a caller pushes real progress through Open(progress) and
 * UpdateProgress, or EmulateLoading picks a curve at random and UpdateMe plays it until the time
 * is up and the window closes.
 */
#include "game/presentation/windows/LoadingWindow.h"

#include "engine/core/TypeRegistry.h"
#include "framework/tools/Random.h"

namespace Game::Scripts {

void LoadingWindow::Open(float progress) {
    if (IsNotInitialized()) {
        Init();
    }
    Open();
    UpdateProgress(progress);
}

void LoadingWindow::UpdateProgress(float progress) {
    if (Engine::UiImage* fill = _loading.Get()) {
        fill->SetFillAmount(progress);
    }
}

float LoadingWindow::Progress() const {
    const Engine::UiImage* fill = _loading.Get();
    return fill != nullptr ? fill->FillAmount() : 0.0f;
}

void LoadingWindow::EmulateLoading(float time) {
    _openedTime = 0.0f;
    _emulateLoading = time;
    _emulateCurve = GeneralTools::Tools::Random::RandomValue(_emulateCurves);
    UpdateProgress(0.0f);
    Open();
}

void LoadingWindow::UpdateMe(float deltaTime) {
    if (_emulateLoading <= 0.0f) {
        return;
    }
    _openedTime += deltaTime;
    // Tested before the curve is read, so its argument never passes 1. In a 2-second load, 1
    // second gives 0.5.
    if (_openedTime > _emulateLoading) {
        Close();
        return;
    }
    UpdateProgress(_emulateCurve.Evaluate(_openedTime / _emulateLoading));
    BaseWindow::UpdateMe(deltaTime);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::LoadingWindow)
