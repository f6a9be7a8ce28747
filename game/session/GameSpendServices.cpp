#include "game/session/GameSpendServices.h"

#include "engine/async/Awaitables.h"
#include "engine/async/Routines.h"
#include "engine/platform/Haptics.h"
#include "framework/model/Models.h"
#include "game/core/save/GameSettings.h"
#include "game/presentation/views/UnitView.h"
#include "game/session/GameModel.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

namespace {

constexpr float ITEM_FLIGHT_SECONDS = 0.5f;

Engine::Task LandAfter(float seconds, std::function<void()> arrived) {
    co_await Engine::WaitSeconds(seconds);
    arrived();
}

// The player paying from the game model's stock.
class PlayerPayer : public ISpendPayer {
public:
    explicit PlayerPayer(std::weak_ptr<GameModel> game) : _game(std::move(game)) {}

    bool IsMoving() const override {
        const auto player = Player();
        return player && player->State() == UnitState::Moving;
    }
    // The player's view, where the takes start their flight.
    glm::vec3 Position() const override {
        const auto player = Player();
        UnitView* view = player ? player->View() : nullptr;
        return view ? view->GetTransform()->Position() : glm::vec3(0.0f);
    }

    bool IsEnough(GameParamType resource, int amount) const override {
        const auto game = _game.lock();
        return game && game->IsEnough(resource, static_cast<float>(amount));
    }
    void Spend(GameParamType resource, int amount) override {
        if (const auto game = _game.lock()) {
            game->SpendResource(resource, static_cast<float>(amount));
        }
    }
    void OnTake() override {
        if (!GameSettings::Instance().IsVibrationOff()) {
            Engine::Haptics::Current().Pulse(Engine::HapticPulse::Light);
        }
    }

private:
    std::shared_ptr<UnitModel> Player() const {
        const auto game = _game.lock();
        return game ? game->Player() : nullptr;
    }

    std::weak_ptr<GameModel> _game;
};

// Items land after their flight time; the flying views themselves join when the item views exist.
class TimedFlights : public ISpendFlights {
public:
    void FlyCoin(const glm::vec3& /*from*/, const glm::vec3& /*to*/) override {}
    void FlyItem(CollectableItemType /*kind*/, const glm::vec3& /*from*/, Engine::Transform* /*target*/,
                 const glm::vec3& /*jumpPoint*/, std::function<void()> arrived) override {
        Engine::Routines::Start(LandAfter(ITEM_FLIGHT_SECONDS, std::move(arrived)));
    }
};

}  // namespace

std::shared_ptr<ISpendPayer> GameSpendServices::Payer() {
    auto game = GeneralTools::Model::Models::Get<GameModel>();
    return game ? std::make_shared<PlayerPayer>(game) : nullptr;
}

std::shared_ptr<ISpendFlights> GameSpendServices::Flights() {
    return std::make_shared<TimedFlights>();
}

}  // namespace Game::Scripts
