#pragma once

#include <deque>
#include <memory>

#include "game/units/brains/IBrainAction.h"

namespace Game::Scripts {

// A brain's actions in the order they were added; the queue owns them until they are removed.
class BrainActionQueue {
public:
    using Actions = std::deque<std::unique_ptr<IBrainAction>>;

    // The action waits behind the ones already queued.
    void Add(std::unique_ptr<IBrainAction> action);
    // Drops the oldest action; an empty queue stays empty.
    void Remove();
    const Actions& Queued() const { return _actions; }

private:
    Actions _actions;
};

}  // namespace Game::Scripts
