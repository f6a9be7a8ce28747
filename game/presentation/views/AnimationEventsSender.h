#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/IAnimationEventReceiver.h"
#include "framework/pooling/BaseBehaviour.h"
#include "game/presentation/views/AnimationEventType.h"
#include "game/presentation/views/IAnimationEventsSender.h"

namespace Game::Scripts {

// Sits on the body that carries a character's or station's animator. Clips call its five methods by name
// and it forwards each to its one listener as an AnimationEventType.
class AnimationEventsSender : public GeneralTools::Pooling::BaseBehaviour,
                              public IAnimationEventsSender,
                              public Engine::IAnimationEventReceiver {
public:
    // The listener is not owned; its owner assigns null (or another listener) before it goes away.
    void AssignListener(IAnimationEventsListener* listener) override { _listener = listener; }
    IAnimationEventsListener* Listener() const { return _listener; }
    void AddEvent() override {}

    void Confetti();
    void EnableTool();
    void DisableTool();
    void AttackStart();
    void AttackFinish();

    // Clip events by method name; unknown names are ignored.
    void OnAnimationEvent(std::string_view name) override;

private:
    void Send(AnimationEventType eventType);

    IAnimationEventsListener* _listener = nullptr;
};

}  // namespace Game::Scripts
