#pragma once

#include <string_view>

namespace Engine {

// Clip events reach the components on the animated object that implement this: the event's function name,
// as the clip names it ("AttackStart", "Confetti", ...).
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view functionName) = 0;
};

}  // namespace Engine
