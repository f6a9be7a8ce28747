// The running game's answer to the restaurant's stations: waiters come from the allies group.
#include <algorithm>
#include <memory>

#include "engine/core/Transform.h"
#include "framework/model/Models.h"
#include "game/core/interfaces/RestaurantServices.h"
#include "game/presentation/views/UnitView.h"
#include "game/session/GameModel.h"
#include "game/session/MapModel.h"
#include "game/units/UnitContainer.h"
#include "game/units/restaurant/UnitWaiterComponent.h"

namespace Game::Scripts {

namespace {

class RestaurantUnits : public IRestaurantUnits {
public:
    Waiter SpawnWaiter(const glm::vec3& position) override {
        const auto game = GeneralTools::Model::Models::Get<GameModel>();
        const auto& group = game ? game->SupportContainer() : nullptr;
        if (!group) {
            return {};
        }
        // A waiter restored from the saved game is a record without a view: the post's waiter takes its
        // place, so that a saved waiter and a built post make one waiter.
        for (const auto& unit : group->GetUnitsByType(UnitType::Waiter)) {
            if (unit->View() == nullptr) {
                group->Destroy(unit.get());
            }
        }
        const auto unit = group->SpawnWaiter();
        if (!unit || unit->View() == nullptr) {
            return {};
        }
        unit->SetPosition(position);
        auto* waiter = unit->GetComponent<UnitWaiterComponent>();
        std::shared_ptr<UnitWaiterComponent> brain = waiter != nullptr ? waiter->shared_from_this() : nullptr;
        if (!brain) {
            return {nullptr, unit->View()->GetTransform()};
        }
        if (const auto map = GeneralTools::Model::Models::Get<MapModel>(); map && map->View() != nullptr) {
            brain->SetWaitPoints(map->View()->WaiterWaitPoints());
        }
        return {brain, unit->View()->GetTransform()};
    }
};

[[maybe_unused]] const bool RESTAURANT_UNITS_SET = [] {
    static RestaurantUnits units;
    RestaurantServices::SetRunningGame(&units);
    return true;
}();

}  // namespace

}  // namespace Game::Scripts
