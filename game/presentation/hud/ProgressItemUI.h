#pragma once

#include <memory>

#include "framework/events/Event.h"
#include "game/core/numbers/GameParam.h"
#include "game/core/numbers/Progress.h"
#include "game/presentation/hud/GameParamUI.h"

namespace Game::Scripts {

// The base of the widgets that show one progress, redrawn when it changes (and, for a progress whose target
// is a parameter, when the target's level changes).
class ProgressItemUI : public GameParamUI {
public:
    // Binds the widget; null is refused (logged) and changes nothing.
    virtual void SetProgress(std::shared_ptr<Progress> progress);
    // Unhooks from the bound progress.
    virtual void Destroy();
    virtual void Redraw() {}

protected:
    const std::shared_ptr<Progress>& BoundProgress() const { return _progress; }
    void OnDestroy() override { Destroy(); }

private:
    std::shared_ptr<Progress> _progress;
    std::shared_ptr<GameParam> _targetParam;
    GeneralTools::Event<>::Id _updateHook = 0;
    GeneralTools::Event<>::Id _levelHook = 0;
};

}  // namespace Game::Scripts
