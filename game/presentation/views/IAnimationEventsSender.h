/*
 * Contract for a source of animation events, which is handed its listener by pointer.
 */
#pragma once

namespace Game::Scripts {

class IAnimationEventsListener;

class IAnimationEventsSender {
public:
    virtual ~IAnimationEventsSender() = default;
    virtual void AssignListener(IAnimationEventsListener* listener) = 0;
    virtual void AddEvent() = 0;
};

}  // namespace Game::Scripts
