/*
 * Binds a widget to one progress and calls the virtual Redraw when that progress, or the level of
 * its target parameter, changes. SetProgress drops the old hooks before adding new ones.
 */
#include "game/presentation/hud/ProgressItemUI.h"

#include "engine/core/Log.h"
#include "game/core/numbers/GameProgress.h"

namespace Game::Scripts {

void ProgressItemUI::SetProgress(std::shared_ptr<Progress> progress) {
    if (!progress) {
        Engine::Log::Error("Cannot set null progress");
        return;
    }
    // Runs while _progress is still the old one, as the stored ids belong to its events. The call
    // is virtual, so a derived widget drops its own hooks too.
    Destroy();
    if (const auto* typed = dynamic_cast<const GameProgress*>(progress.get())) {
        SetParamType(typed->Type());
        _targetParam = std::dynamic_pointer_cast<GameParam>(progress->Target());
        if (_targetParam) {
            _levelHook = _targetParam->LevelChanged.Add([this] { Redraw(); });
        }
    }
    _progress = std::move(progress);
    _updateHook = _progress->UpdatedEvent.Add([this] { Redraw(); });
    Redraw();
}

void ProgressItemUI::Destroy() {
    if (_progress) {
        _progress->UpdatedEvent.Remove(_updateHook);
    }
    if (_targetParam) {
        _targetParam->LevelChanged.Remove(_levelHook);
    }
    _targetParam.reset();
    _updateHook = 0;
    _levelHook = 0;
}

}  // namespace Game::Scripts
