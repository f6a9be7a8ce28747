#include "game/core/IGameServices.h"

namespace Game::Scripts {
namespace {

class NoGameServices final : public IGameServices {
public:
    void AddMoney(float) override {}
    void AddResource(GameParamType, float) override {}
    int ParamLevel(GameParamType) override { return 1; }
    IInteractablePlayer* InteractablePlayer() override { return nullptr; }
    Engine::Transform* PlayerTransform() override { return nullptr; }
    Engine::Transform* CoinRoot() override { return nullptr; }
    Engine::Transform* ResourceRoot() override { return nullptr; }
    void ShowResourcePopup(GameParamType, int, const glm::vec3&) override {}
    void ShowToolHitFx(GameParamType, const glm::vec3&) override {}
    void PlaySound(GameSoundType, float, float) override {}
    void LightHaptic() override {}
};

std::shared_ptr<IGameServices>& Slot() {
    static std::shared_ptr<IGameServices> slot = std::make_shared<NoGameServices>();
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
    Slot() = std::make_shared<NoGameServices>();
}

}  // namespace Game::Scripts
