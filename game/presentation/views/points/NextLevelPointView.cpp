/*
 * Celebrates the flag's completion and raises the next-level request after a delay, using one
 * tween handle that is killed on restart and on clearing.
 */
#include "game/presentation/views/points/NextLevelPointView.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/world/BasePointModel.h"

FRONTIER_REGISTER_COMPONENT(Game::Scripts::NextLevelPointView)

namespace Game::Scripts {

void NextLevelPointView::SpawnBodyEffect() {}

void NextLevelPointView::CompleteBuild() {
    ExecuteEvent(AnimationEventType::Confetti);
    BasePointView::CompleteBuild();
    // Without this, a second call would leave the earlier sequence running and the request would
    // be raised twice.
    _pendingRequest.Kill(false);
    _pendingRequest = Engine::Tweens::CreateSequence()
                          .AppendInterval(NEXT_LEVEL_DELAY)
                          .AppendCallback([this] { OnNextLevelRequested.Invoke(); })
                          .SetTarget(this);
}

void NextLevelPointView::Clear() {
    // The callback captures this view, so it is cancelled before the base clears.
    _pendingRequest.Kill(false);
    BasePointView::Clear();
}

void NextLevelPointView::DebugLevelComplete() {
    CompleteBuild();
}

bool NextLevelPointView::HasPendingRequest() const {
    return _pendingRequest.IsValid();
}

}  // namespace Game::Scripts
