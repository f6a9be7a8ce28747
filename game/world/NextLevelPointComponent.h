#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"

namespace Engine {
class Collider;
}

namespace Game::Scripts {

class BasePointModel;
class InteractiveView;
class NextLevelPointView;

// The level flag. Once the flag station is built (again: a flag kept as built from the last region waits
// for the camp to fall here too) its pad is armed, and the player touching it lowers the enemy flag (1 s),
// raises the player's (0.5 s later, for 1 s) and then lets the view complete the build, which asks for the
// next level a second later. The level completes once: later touches and calls change nothing until the
// component ends with the level.
class NextLevelPointComponent : public GeneralTools::Model::BaseComponentOf<BasePointModel> {
public:
    static constexpr float ENEMY_FLAG_LOWER_SECONDS = 1.0f;
    static constexpr float PLAYER_FLAG_DELAY = 0.5f;
    static constexpr float PLAYER_FLAG_RAISE_SECONDS = 1.0f;
    // The world height the enemy flag sinks to: below the ground, where it is hidden.
    static constexpr float ENEMY_FLAG_LOWERED_HEIGHT = -0.66f;

    explicit NextLevelPointComponent(BasePointModel* model);

    // Plays the flag sequence, the first time only.
    void CompleteLevel();
    bool Completed() const { return _completed; }
    bool SequenceRunning() const { return _sequence.IsValid(); }
    bool PadArmed() const { return _padHandler != 0; }

    // Kills a running sequence and unhooks the station and the pad.
    void End() override;

private:
    void OnBuilded();
    void OnPadEnter(Engine::Collider* collider);
    NextLevelPointView* FlagView() const;
    void UnhookPad();

    GeneralTools::Event<BasePointModel*>::Id _builtHandler = 0;
    Engine::Ref<InteractiveView> _pad;
    GeneralTools::Event<Engine::Collider*>::Id _padHandler = 0;
    Engine::Tween _sequence;
    bool _completed = false;
};

}  // namespace Game::Scripts
