// The running game as the HUD sees it (HudGame), set once at start-up: the registered game model's current
// region and stock. The level-up window is not part of the game yet: no reward is ever pending.

#include "framework/model/Models.h"
#include "game/presentation/hud/HudGame.h"
#include "game/session/GameData.h"
#include "game/session/GameModel.h"

namespace Game::Scripts {
namespace {

class HudGameServices final : public IHudGame {
public:
    std::shared_ptr<GameParam> Param(GameParamType type) override {
        auto game = GeneralTools::Model::Models::Get<GameModel>();
        return game && game->CurrentData ? game->CurrentData->GetParam(type, true) : nullptr;
    }
    std::shared_ptr<GameProgress> Progress(GameParamType type) override {
        auto game = GeneralTools::Model::Models::Get<GameModel>();
        return game && game->CurrentData ? game->CurrentData->GetProgress(type) : nullptr;
    }
    void AddResource(GameParamType type, float amount) override {
        if (auto game = GeneralTools::Model::Models::Get<GameModel>()) {
            game->AddResource(type, amount);
        }
    }
    bool LevelUpRewardPending() override { return false; }
    void OpenLevelUpWindow() override {}
    GeneralTools::Event<>* LevelUpWindowClosed() override { return nullptr; }
};

[[maybe_unused]] const bool RUNNING_HUD_GAME_SET = [] {
    HudGame::SetRunningGame(std::make_shared<HudGameServices>());
    return true;
}();

}  // namespace
}  // namespace Game::Scripts
