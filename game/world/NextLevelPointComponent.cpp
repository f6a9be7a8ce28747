/*
 * Arms the level flag's pad when its station is built and, on the first touch, plays the flag
 * change and hands over to the view. Control passes through events: OnBuilded hooks the pad, the
 * pad's OnEnter calls CompleteLevel, and the end of the tween sequence calls CompleteBuild on the
 * view. Handler ids double as state, with 0 meaning not hooked. The event handlers capture this,
 * so End has to unhook them before the component goes away.
 */
#include "game/world/NextLevelPointComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/views/InteractiveView.h"
#include "game/presentation/views/points/NextLevelPointView.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

NextLevelPointComponent::NextLevelPointComponent(BasePointModel* model)
    : BaseComponentOf<BasePointModel>(model) {
    // Hooked whether or not the station is built: the pad is armed by the camp's fall in every level.
    _builtHandler = model->OnBuilded.Add([this](BasePointModel*) { OnBuilded(); });
}

NextLevelPointView* NextLevelPointComponent::FlagView() const {
    return dynamic_cast<NextLevelPointView*>(Model()->View());
}

// Unhooks itself first, so one build event is handled per component. A view that is missing or has
// no pad leaves the pad unarmed, and there is no second attempt.
void NextLevelPointComponent::OnBuilded() {
    Model()->OnBuilded.Remove(_builtHandler);
    _builtHandler = 0;
    NextLevelPointView* view = FlagView();
    InteractiveView* pad = view != nullptr ? view->Interactive() : nullptr;
    if (pad == nullptr || _padHandler != 0) {
        return;
    }
    _pad = pad;
    _padHandler = pad->OnEnter.Add([this](Engine::Collider* collider) { OnPadEnter(collider); });
}

void NextLevelPointComponent::OnPadEnter(Engine::Collider* /*collider*/) {
    CompleteLevel();
}

void NextLevelPointComponent::CompleteLevel() {
    NextLevelPointView* view = FlagView();
    if (_completed || view == nullptr) {
        return;
    }
    // Set before any tween is made, so a touch during the sequence cannot start a second one.
    _completed = true;
    Engine::Transform* enemyFlag = view->EnemyFlag();
    Engine::Transform* playerFlag = view->PlayerFlag();
    // The player's flag goes up to where the enemy's flew.
    const float raisedHeight = enemyFlag != nullptr ? enemyFlag->Position().y : 0.0f;
    auto sequence = Engine::Tweens::CreateSequence();
    if (enemyFlag != nullptr) {
        // The callbacks hold a Ref and look it up when they run, since the flag may be gone by
        // then.
        Engine::Ref<Engine::Transform> lowered(enemyFlag);
        sequence.Append(Engine::Tweens::MoveY(enemyFlag, ENEMY_FLAG_LOWERED_HEIGHT, ENEMY_FLAG_LOWER_SECONDS)
                            .SetEase(Engine::Ease::Linear)
                            .OnComplete([lowered] {
                                if (Engine::Transform* flag = lowered.Get()) {
                                    flag->Owner()->SetActive(false);
                                }
                            }));
    } else {
        // A missing flag is replaced by a pause of the same length, so the view completes after 1
        // + 0.5 + 1 = 2.5 seconds either way.
        sequence.AppendInterval(ENEMY_FLAG_LOWER_SECONDS);
    }
    sequence.AppendInterval(PLAYER_FLAG_DELAY);
    if (playerFlag != nullptr) {
        Engine::Ref<Engine::Transform> raised(playerFlag);
        sequence.Append(Engine::Tweens::MoveY(playerFlag, raisedHeight, PLAYER_FLAG_RAISE_SECONDS)
                            .SetEase(Engine::Ease::Linear)
                            .OnStart([raised] {
                                if (Engine::Transform* flag = raised.Get()) {
                                    flag->Owner()->SetActive(true);
                                }
                            }));
    } else {
        sequence.AppendInterval(PLAYER_FLAG_RAISE_SECONDS);
    }
    Engine::Ref<NextLevelPointView> flagView(view);
    sequence.OnComplete([flagView] {
        if (NextLevelPointView* completed = flagView.Get()) {
            completed->CompleteBuild();
        }
    });
    _sequence = sequence;
}

void NextLevelPointComponent::UnhookPad() {
    if (InteractiveView* pad = _pad.Get()) {
        pad->OnEnter.Remove(_padHandler);
    }
    _pad.Reset();
    _padHandler = 0;
}

// Copes with each stage: before the build only the built handler is hooked, afterwards only the
// pad can be. The completed mark is kept, so CompleteLevel still does nothing after a finished
// level.
void NextLevelPointComponent::End() {
    _sequence.Kill(false);
    if (_builtHandler != 0) {
        Model()->OnBuilded.Remove(_builtHandler);
        _builtHandler = 0;
    }
    UnhookPad();
    BaseComponentOf::End();
}

}  // namespace Game::Scripts
