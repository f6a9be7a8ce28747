#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseWindow.h"

namespace Game::Scripts {

// Covers start-up with the loader's real progress, and a level change or restart with a simulated load of a
// few seconds whose bar follows one of the authored curves. The fill image's fill amount is the progress.
// It must be registered for updates (updatable) for a simulated load to end.
class LoadingWindow : public GeneralTools::UI::BaseWindow {
public:
    using BaseWindow::Open;

    // Initialises the window when needed, opens it and shows the progress (0 to 1).
    void Open(float progress);
    void UpdateProgress(float progress);
    // Opens the window with an empty bar that fills over the given seconds of game time, then closes it.
    void EmulateLoading(float time);
    void UpdateMe(float deltaTime) override;

    float Progress() const;
    float EmulateLoadingTime() const { return _emulateLoading; }

    static constexpr auto Fields() {
        return std::tuple_cat(BaseWindow::Fields(),
                              std::tuple{Engine::Field("_loading", &LoadingWindow::_loading),
                                         Engine::Field("_emulateCurves", &LoadingWindow::_emulateCurves)});
    }

private:
    Engine::Ref<Engine::UiImage> _loading;
    std::vector<Engine::AnimationCurve> _emulateCurves;
    // Seconds of the simulated load; 0: none (the start-up loader drives the bar itself).
    float _emulateLoading = 0.0f;
    // Seconds of game time since the simulated load began.
    float _openedTime = 0.0f;
    Engine::AnimationCurve _emulateCurve;
};

}  // namespace Game::Scripts
