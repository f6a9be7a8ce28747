#include "game/world/GameSpendServices.h"

#include "engine/async/Awaitables.h"
#include "engine/async/Routines.h"

namespace Game::Scripts {

namespace {

constexpr float ITEM_FLIGHT_SECONDS = 0.5f;

Engine::Task LandAfter(float seconds, std::function<void()> arrived) {
    co_await Engine::WaitSeconds(seconds);
    arrived();
}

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
    return nullptr;
}

std::shared_ptr<ISpendFlights> GameSpendServices::Flights() {
    return std::make_shared<TimedFlights>();
}

}  // namespace Game::Scripts
