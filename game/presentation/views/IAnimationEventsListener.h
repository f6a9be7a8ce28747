#pragma once

#include "game/presentation/views/AnimationEventType.h"

namespace Game::Scripts {

// Receives the clip events of a body's AnimationEventsSender (unit models, station views).
class IAnimationEventsListener {
public:
    virtual ~IAnimationEventsListener() = default;
    virtual void ExecuteEvent(AnimationEventType eventType) = 0;
};

}  // namespace Game::Scripts
