#include "game/session/GameSpendServices.h"

#include "framework/model/Models.h"
#include "framework/pooling/Pool.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/ResourceView.h"
#include "game/presentation/views/UnitView.h"
#include "game/session/CoinContainer.h"
#include "game/session/GameModel.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

namespace {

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
    // A light pulse per take (none while vibration is off).
    void OnTake() override { GameServices::Current().LightHaptic(); }

private:
    std::shared_ptr<UnitModel> Player() const {
        const auto game = _game.lock();
        return game ? game->Player() : nullptr;
    }

    std::weak_ptr<GameModel> _game;
};

// Coins from the coin container and resource items from the pool. A coin is only a show (its money was
// credited at the take); an item is the take itself, credited when it lands.
class PooledFlights : public ISpendFlights {
public:
    void FlyCoin(const glm::vec3& from, const glm::vec3& to) override {
        auto coins = GeneralTools::Model::Models::Get<CoinContainer>();
        if (!coins) {
            return;
        }
        const auto coin = coins->SpawnCoin();
        CoinView* view = coin->View();
        if (view == nullptr) {
            // No coin to show the take with; it was credited already.
            coins->Destroy(*coin);
            return;
        }
        // A recycled view may come from a coin that had landed, with its trigger on: a paid coin passing
        // the player must not be collected again.
        if (Engine::BoxCollider* box = view->BoxCollider()) {
            box->SetEnabled(false);
        }
        coin->SetPosition(from);
        coin->DestinationTo(to, CoinBehaviorType::Spend);
    }

    void FlyItem(CollectableItemType kind, const glm::vec3& from, Engine::Transform* target,
                 const glm::vec3& jumpPoint, std::function<void()> arrived) override {
        ResourceView* item = GeneralTools::Pooling::Pool::Pop<ResourceView>(
            GameServices::Current().ResourceRoot(), true, true,
            [kind](ResourceView& candidate) { return candidate.Type() == kind; });
        if (item == nullptr) {
            // Nothing to show the take with: it lands at once, so it is never lost.
            arrived();
            return;
        }
        item->GetTransform()->SetPosition(from);
        item->Follow(target, jumpPoint, ITEM_JUMP_SECONDS, ITEM_FOLLOW_SPEED, std::move(arrived));
    }

private:
    static constexpr float ITEM_JUMP_SECONDS = 0.5f;
    static constexpr float ITEM_FOLLOW_SPEED = 1.0f;
};

}  // namespace

std::shared_ptr<ISpendPayer> GameSpendServices::Payer() {
    auto game = GeneralTools::Model::Models::Get<GameModel>();
    return game ? std::make_shared<PlayerPayer>(game) : nullptr;
}

std::shared_ptr<ISpendFlights> GameSpendServices::Flights() {
    return std::make_shared<PooledFlights>();
}

}  // namespace Game::Scripts
