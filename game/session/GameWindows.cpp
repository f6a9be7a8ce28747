/*
 * Connects the window registry with the running game. The loading window is fetched before the
 * registry is initialised and handed back as a reference that the caller passes to the update and
 * close calls. Init then prepares the registry and gives several windows one shared adapter to the
 * game model, while the upgrade windows receive their shops later, in InitUpgradeWindows and
 * OnLevelStarted. Windows are looked up by type at each call, and one that is not found is
 * skipped.
 */
#include "game/session/GameWindows.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "framework/model/Models.h"
#include "framework/ui/GameUI.h"
#include "game/core/interfaces/IWindowServices.h"
#include "game/presentation/hud/BaseHud.h"
#include "game/presentation/hud/HudContainer.h"
#include "game/presentation/windows/ButtonsWindow.h"
#include "game/presentation/windows/LevelUpWindow.h"
#include "game/presentation/windows/LoadingWindow.h"
#include "game/presentation/windows/LoseWindow.h"
#include "game/presentation/windows/MainGameWindow.h"
#include "game/presentation/windows/ResetWindow.h"
#include "game/presentation/windows/UpgradeParamWindow.h"
#include "game/presentation/windows/UpgradeToolsWindow.h"
#include "game/presentation/windows/UpgradeWindow.h"
#include "game/session/GameData.h"
#include "game/session/GameModel.h"
#include "game/session/GameRestaurantUpgrades.h"
#include "game/session/GameUpgradeShop.h"

namespace Game::Scripts::GameWindows {

using GeneralTools::Model::Models;
using GeneralTools::UI::GameUI;

namespace {

// The registered game model's current region and input, as the level-up and army windows ask for them.
class SessionWindowServices final : public IWindowServices, public IWindowGame {
public:
    // The model is looked up at every call, so this object can be handed to windows early and
    // holds no pointer to a game. Null means there is no model or no current region, and Money
    // relies on that.
    std::shared_ptr<GameParam> RegionParam(GameParamType type) override {
        const auto game = Models::Get<GameModel>();
        return game && game->CurrentData ? game->CurrentData->GetParam(type, true) : nullptr;
    }
    void AddResource(GameParamType type, float amount) override {
        if (const auto game = Models::Get<GameModel>()) {
            game->AddResource(type, amount);
        }
    }
    void SpendResource(GameParamType type, float amount) override {
        if (const auto game = Models::Get<GameModel>()) {
            game->SpendResource(type, amount);
        }
    }
    bool IsEnough(GameParamType type, float amount) override {
        const auto game = Models::Get<GameModel>();
        return game && game->IsEnough(type, amount);
    }
    // On and off map to two separate model calls; without a model the request is dropped and not
    // remembered for later.
    void SetInput(bool on) override {
        if (const auto game = Models::Get<GameModel>()) {
            if (on) {
                game->InputOn();
            } else {
                game->InputOff();
            }
        }
    }
    // Reads the region's Soft parameter and gives 0 when there is no region, so callers need no
    // null check before showing or comparing the amount.
    float Money() override {
        const std::shared_ptr<GameParam> soft = RegionParam(GameParamType::Soft);
        return soft ? soft->Value() : 0.0f;
    }
    void SpendMoney(float amount) override {
        if (const auto game = Models::Get<GameModel>()) {
            game->SpendMoney(amount);
        }
    }
    void RespawnPlayer() override {
        if (const auto game = Models::Get<GameModel>()) {
            game->RespawnPlayer();
        }
    }
    void RestartLevel() override {
        if (const auto game = Models::Get<GameModel>()) {
            game->RestartLevel();
        }
    }
};

}  // namespace

Engine::Ref<LoadingWindow> OpenLoading(float progress) {
    // GetBeforeInit is used because the normal set-up in Init comes later in the loading sequence,
    // after progress has already been shown.
    Engine::Ref<LoadingWindow> window(GameUI::GetBeforeInit<LoadingWindow>());
    if (auto* loading = window.Get()) {
        loading->Open(progress);
    }
    return window;
}

// An empty reference makes this do nothing, so the loader can report progress at every step
// without checking that a window exists.
void UpdateLoading(const Engine::Ref<LoadingWindow>& window, float progress) {
    if (auto* loading = window.Get()) {
        loading->UpdateProgress(progress);
    }
}

void CloseLoading(const Engine::Ref<LoadingWindow>& window) {
    if (auto* loading = window.Get()) {
        loading->Close();
    }
}

BaseHud* Hud() {
    HudContainer* container = GameUI::Get<HudContainer>();
    return container != nullptr ? container->GetHud(0) : nullptr;
}

BaseHud* OpenHud() {
    HudContainer* container = GameUI::Get<HudContainer>();
    if (container == nullptr) {
        return nullptr;
    }
    // The container's object is activated before its HUD is fetched and opened. This happens on
    // every call, so a container that was switched off comes back even if its HUD still counts as
    // opened.
    container->Owner()->SetActive(true);
    BaseHud* hud = container->GetHud(0);
    // Keeps a repeated call from opening the HUD twice; the same HUD is returned either way.
    if (hud != nullptr && !hud->IsOpened()) {
        hud->Open();
    }
    return hud;
}

void EmulateLoading(float seconds) {
    if (auto* loading = GameUI::Get<LoadingWindow>()) {
        loading->EmulateLoading(seconds);
    }
}

void Init() {
    // Comes first so that the windows are initialised by the time they receive their services
    // below.
    GameUI::Init();
    // One object implements both interfaces: SetServices and SetGame calls share it, and the
    // windows' shared pointers keep it alive after this function returns.
    const auto services = std::make_shared<SessionWindowServices>();
    if (auto* levelUp = GameUI::Get<LevelUpWindow>()) {
        levelUp->SetServices(services);
    }
    if (auto* buttons = GameUI::Get<ButtonsWindow>()) {
        buttons->SetServices(services);
    }
    if (auto* lose = GameUI::Get<LoseWindow>()) {
        lose->SetGame(services);
    }
    if (auto* reset = GameUI::Get<ResetWindow>()) {
        reset->SetGame(services);
    }
    if (auto* main = GameUI::Get<MainGameWindow>()) {
        main->SetGame(services);
    }
}

void OpenResetWindow() {
    if (auto* reset = GameUI::Get<ResetWindow>()) {
        reset->Open();
    }
}
void OnLevelStarted() {
    if (auto* levelUp = GameUI::Get<LevelUpWindow>()) {
        // Runs at every level start, unlike the guarded start below, because the current region
        // and its level parameter can differ from the previous level's.
        levelUp->BindPlayerLevel();
    }
    // The tabbed window makes its rows for the stations of the first level that stands.
    if (auto* window = GameUI::Get<UpgradeWindow>(); window != nullptr && !window->Started()) {
        // Started keeps later level starts from making the rows again. The window gets its own
        // shop object, which is interchangeable with the one in InitUpgradeWindows because the
        // shop has no state.
        window->StartMe(std::make_shared<GameUpgradeShop>(), std::make_shared<GameRestaurantUpgrades>());
    }
}

void InitUpgradeWindows() {
    // Both windows share this shop; it finds the game model at each call, so it stays usable if
    // the registered model changes.
    const auto shop = std::make_shared<GameUpgradeShop>();
    if (auto* window = GameUI::Get<UpgradeParamWindow>()) {
        window->Init(shop);
    }
    if (auto* window = GameUI::Get<UpgradeToolsWindow>()) {
        window->Init(shop);
    }
}
void UpdateLocalization() {
    GameUI::UpdateLocalization();
}
void Update(float deltaTime) {
    GameUI::UpdateAll(deltaTime);
}
void LateUpdate() {
    GameUI::LateUpdateAll();
}

}  // namespace Game::Scripts::GameWindows
