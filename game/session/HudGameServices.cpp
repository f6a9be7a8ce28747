// The running game as the HUD sees it (HudGame), set once at start-up: the registered game model's current
// region and stock, and the level-up window of the window registry.

#include "framework/model/Models.h"
#include "framework/ui/GameUI.h"
#include "game/presentation/hud/HudGame.h"
#include "game/presentation/windows/LevelUpWindow.h"
#include "game/session/GameData.h"
#include "game/session/GameModel.h"

namespace Game::Scripts {
namespace {

// Looks up the model and the window at each call and stores neither, so the object can be created
// before they exist; until then it answers null or false and ignores changes.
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
    // An opened window does not count as pending, so the answer turns false as soon as the rewards
    // are on screen.
    bool LevelUpRewardPending() override {
        const LevelUpWindow* window = GeneralTools::UI::GameUI::Get<LevelUpWindow>();
        return window != nullptr && window->HasLevelReward() && !window->IsOpened();
    }
    void OpenLevelUpWindow() override {
        // Tests the same conditions as LevelUpRewardPending, so a call without a reward, or with
        // the window already open, does nothing.
        if (LevelUpWindow* window = GeneralTools::UI::GameUI::Get<LevelUpWindow>();
            window != nullptr && window->HasLevelReward() && !window->IsOpened()) {
            window->OpenRewards();
        }
    }
    GeneralTools::Event<>* LevelUpWindowClosed() override {
        LevelUpWindow* window = GeneralTools::UI::GameUI::Get<LevelUpWindow>();
        // Points at an event inside the window, so it must not be used after the window is gone.
        return window != nullptr ? &window->ClosedEvent : nullptr;
    }
};

// The constant exists for its initialiser: running the lambda during static initialisation
// registers the services without an explicit call from start-up code.
[[maybe_unused]] const bool RUNNING_HUD_GAME_SET = [] {
    HudGame::SetRunningGame(std::make_shared<HudGameServices>());
    return true;
}();

}  // namespace
}  // namespace Game::Scripts
