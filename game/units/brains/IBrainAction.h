#pragma once

#include "game/core/enums/BrainActionState.h"

namespace Game::Scripts {

class IBrain;

// One step of a brain's plan, queued in a BrainActionQueue.
class IBrainAction {
public:
    virtual ~IBrainAction() = default;
    virtual BrainActionState ActionState() const = 0;
    virtual void SetActionState(BrainActionState state) = 0;
    virtual void Perform(IBrain& brain) = 0;
};

}  // namespace Game::Scripts
