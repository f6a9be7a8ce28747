#include "game/core/IGameServices.h"

#include "framework/model/Models.h"
#include "game/core/GameData.h"
#include "game/core/GameModel.h"
#include "game/core/MainGame.h"
#include "game/presentation/views/UnitView.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {
namespace {

// The running game: the stock and the tool levels of the registered game model's current region, the
// scene containers of the root behaviour, the player's view. The player's mining, the overlays, the sounds
// and the haptics answer here once they are part of the game; until then they are skipped.
class GameModelServices final : public IGameServices {
public:
    void AddMoney(float amount) override {
        if (auto game = GeneralTools::Model::Models::Get<GameModel>()) {
            game->AddMoney(amount);
        }
    }
    void AddResource(GameParamType type, float amount) override {
        if (auto game = GeneralTools::Model::Models::Get<GameModel>()) {
            game->AddResource(type, amount);
        }
    }
    int ParamLevel(GameParamType type) override {
        auto game = GeneralTools::Model::Models::Get<GameModel>();
        if (!game || !game->CurrentData) {
            return 1;
        }
        return game->CurrentData->GetParam(type, true)->Level();
    }
    IInteractablePlayer* InteractablePlayer() override { return nullptr; }
    Engine::Transform* PlayerTransform() override {
        auto game = GeneralTools::Model::Models::Get<GameModel>();
        UnitView* view = game && game->Player() ? game->Player()->View() : nullptr;
        return view != nullptr ? view->GetTransform() : nullptr;
    }
    Engine::Transform* CoinRoot() override { return MainGame::CoinContainer(); }
    Engine::Transform* ResourceRoot() override { return MainGame::ResourceContainer(); }
    void ShowResourcePopup(GameParamType, int, const glm::vec3&) override {}
    void ShowToolHitFx(GameParamType, const glm::vec3&) override {}
    void PlaySound(GameSoundType, float, float) override {}
    void LightHaptic() override {}
};

std::shared_ptr<IGameServices>& Slot() {
    static std::shared_ptr<IGameServices> slot = std::make_shared<GameModelServices>();
    return slot;
}

}  // namespace

IGameServices& GameServices::Current() {
    return *Slot();
}

void GameServices::Install(std::shared_ptr<IGameServices> services) {
    if (services) {
        Slot() = std::move(services);
    } else {
        Reset();
    }
}

void GameServices::Reset() {
    Slot() = std::make_shared<GameModelServices>();
}

}  // namespace Game::Scripts
