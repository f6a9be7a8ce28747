/*
 * Turns the player's trigger contacts into the game's safe-area flag, delayed on entry and
 * immediate on exit. Both handlers share one tween handle, so at most the latest wait can raise
 * the flag.
 */
#include "game/presentation/views/SafeAreaView.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameLayers.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/interfaces/GameServices.h"

namespace Game::Scripts {

void SafeAreaView::Init() {
    // Without a balance the delay keeps its current value, initially 0.
    if (const GameBalance* balance = GameBalance::Instance()) {
        _showInterDelay = balance->ShowInterDelay;
    }
    BaseView::Init();
}

void SafeAreaView::OnTriggerEnter(Engine::Collider& other) {
    if (other.Layer() != GameLayers::PLAYER_LAYER) {
        return;
    }
    // Entering again restarts the full wait instead of leaving two running.
    _tween.Kill(false);
    _tween = Engine::Tweens::CreateSequence()
                 .AppendInterval(_showInterDelay)
                 .AppendCallback([] { GameServices::Current().SetPlayerInSafeArea(true); })
                 .SetTarget(this);
}

void SafeAreaView::OnTriggerExit(Engine::Collider& other) {
    if (other.Layer() != GameLayers::PLAYER_LAYER) {
        return;
    }
    // The pending wait is stopped before the flag is cleared, so it cannot set the flag after the
    // player has left.
    _tween.Kill(false);
    GameServices::Current().SetPlayerInSafeArea(false);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::SafeAreaView)
