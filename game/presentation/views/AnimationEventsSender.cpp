/*
 * Turns the name of a clip event into an AnimationEventType and hands it to the assigned listener.
 * OnAnimationEvent picks the method by name, and the public methods can also be called directly;
 * both ways end in Send, the one place that touches the listener.
 */
#include "game/presentation/views/AnimationEventsSender.h"

#include "engine/core/TypeRegistry.h"
#include "game/presentation/views/IAnimationEventsListener.h"

namespace Game::Scripts {

void AnimationEventsSender::Confetti() {
    Send(AnimationEventType::Confetti);
}
void AnimationEventsSender::EnableTool() {
    Send(AnimationEventType::EnableTool);
}
void AnimationEventsSender::DisableTool() {
    Send(AnimationEventType::DisableTool);
}
void AnimationEventsSender::AttackStart() {
    Send(AnimationEventType::AttackStart);
}
void AnimationEventsSender::AttackFinish() {
    Send(AnimationEventType::AttackFinish);
}

void AnimationEventsSender::OnAnimationEvent(std::string_view name) {
    // The comparison is exact and case-sensitive: "AttackStart" reaches the listener, while
    // "attackStart" matches no branch and is dropped.
    if (name == "Confetti") {
        Confetti();
    } else if (name == "EnableTool") {
        EnableTool();
    } else if (name == "DisableTool") {
        DisableTool();
    } else if (name == "AttackStart") {
        AttackStart();
    } else if (name == "AttackFinish") {
        AttackFinish();
    }
}

void AnimationEventsSender::Send(AnimationEventType eventType) {
    // A body whose owner never started (a template or a parked view) has no listener yet.
    if (_listener != nullptr) {
        _listener->ExecuteEvent(eventType);
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::AnimationEventsSender)
