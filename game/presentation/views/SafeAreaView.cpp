#include "game/presentation/views/SafeAreaView.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/model/Models.h"
#include "game/core/GameLayers.h"
#include "game/core/GameModel.h"
#include "game/core/balance/GameBalance.h"

namespace Game::Scripts {

void SafeAreaView::Init() {
    _gameModel = GeneralTools::Model::Models::Get<GameModel>();
    if (const GameBalance* balance = GameBalance::Instance()) {
        _showInterDelay = balance->ShowInterDelay;
    }
    BaseView::Init();
}

void SafeAreaView::OnTriggerEnter(Engine::Collider& other) {
    if (other.Layer() != GameLayers::PLAYER_LAYER || _gameModel.expired()) {
        return;
    }
    _tween.Kill(false);
    std::weak_ptr<GameModel> game = _gameModel;
    _tween = Engine::Tweens::CreateSequence()
                 .AppendInterval(_showInterDelay)
                 .AppendCallback([game] {
                     if (auto model = game.lock()) {
                         model->SetPlayerInSafeArea(true);
                     }
                 })
                 .SetTarget(this);
}

void SafeAreaView::OnTriggerExit(Engine::Collider& other) {
    if (other.Layer() != GameLayers::PLAYER_LAYER) {
        return;
    }
    _tween.Kill(false);
    if (auto model = _gameModel.lock()) {
        model->SetPlayerInSafeArea(false);
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::SafeAreaView)
