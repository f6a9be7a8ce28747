/*
 * Keeps actions first in, first out: Add ignores null and marks the action Wait, and Remove
 * destroys the front one.
 */
#include "game/units/brains/BrainActionQueue.h"

#include <utility>

namespace Game::Scripts {

void BrainActionQueue::Add(std::unique_ptr<IBrainAction> action) {
    if (!action) {
        return;
    }
    action->SetActionState(BrainActionState::Wait);
    _actions.push_back(std::move(action));
}

void BrainActionQueue::Remove() {
    if (!_actions.empty()) {
        _actions.pop_front();
    }
}

}  // namespace Game::Scripts
