#pragma once

#include <tuple>

#include "engine/tween/Tween.h"
#include "framework/events/Event.h"
#include "game/presentation/views/points/BasePointView.h"

namespace Game::Scripts {

// The level flag: shown once the enemy camp falls; its build completion plays confetti and, a second
// later, asks for the next region.
class NextLevelPointView : public BasePointView {
public:
    // Seconds between the flag's confetti and the request for the next region.
    static constexpr float NEXT_LEVEL_DELAY = 1.0f;

    // Raised NEXT_LEVEL_DELAY seconds after CompleteBuild, unless the view was cleared meanwhile.
    GeneralTools::Event<> OnNextLevelRequested;

    // The flag has no build clip.
    void SpawnBodyEffect() override;
    // Confetti and the haptic pulse, then the delayed request; a second call replaces a pending request.
    void CompleteBuild() override;
    // Cancels a pending request: a parked flag asks for nothing.
    void Clear() override;
    // Completes the level at once, as the flag's animation end would.
    void DebugLevelComplete();
    bool HasPendingRequest() const;

    Engine::Transform* EnemyFlag() const { return _enemyFlag.Get(); }
    Engine::Transform* PlayerFlag() const { return _playerFlag.Get(); }

    static constexpr auto Fields() {
        return std::tuple_cat(BasePointView::Fields(),
                              std::tuple{Engine::Field("EnemyFlag", &NextLevelPointView::_enemyFlag),
                                         Engine::Field("PlayerFlag", &NextLevelPointView::_playerFlag)});
    }

private:
    Engine::Ref<Engine::Transform> _enemyFlag;
    Engine::Ref<Engine::Transform> _playerFlag;
    Engine::Tween _pendingRequest;
};

}  // namespace Game::Scripts
