#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/tween/Ease.h"
#include "game/presentation/views/StatusPoint.h"
#include "game/presentation/views/restaurant/CustomerPlace.h"
#include "game/presentation/views/restaurant/RestaurantPointView.h"

namespace Game::Scripts {

// A visitor table: its seats, the spots where the dishes stand and the order marker's spot.
class TablePointView : public RestaurantPointView {
public:
    // Makes the seats and meal spots from the template's transforms.
    void Init() override;
    void Clear() override;

    std::vector<StatusPoint>& PlacesForMeals() { return _mealPoints; }
    const std::vector<std::shared_ptr<CustomerPlace>>& CustomerPlaces() const { return _places; }
    Engine::Transform* HungerBubbleSpawnPoint() const { return _hungerBubbleSpawnPoint.Get(); }
    Engine::Transform* Parent() const { return _parent.Get(); }
    // Pops up with a hop and the build sound; the build completes as the hop starts.
    void SpawnBodyEffect() override;

    // The id of the table's open order.
    int OrderId = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePointView::Fields(),
            std::tuple{
                Engine::Field("_placesForMeals", &TablePointView::_placesForMeals),
                Engine::Field("_customerPlaces", &TablePointView::_customerPlaces),
                Engine::Field("_hungerBubbleSpawnPoint", &TablePointView::_hungerBubbleSpawnPoint),
                Engine::Field("_parent", &TablePointView::_parent),
                Engine::Field("_ease1", &TablePointView::_ease1), Engine::Field("_t1", &TablePointView::_t1),
                Engine::Field("_ease2", &TablePointView::_ease2), Engine::Field("_f2", &TablePointView::_f2),
                Engine::Field("_t2", &TablePointView::_t2)});
    }

private:
    std::vector<Engine::Ref<Engine::Transform>> _placesForMeals;
    std::vector<Engine::Ref<Engine::Transform>> _customerPlaces;
    Engine::Ref<Engine::Transform> _hungerBubbleSpawnPoint;
    Engine::Ref<Engine::Transform> _parent;
    Engine::Ease _ease1 = Engine::Ease::OutBounce;
    float _t1 = 0.7f;
    Engine::Ease _ease2 = Engine::Ease::Linear;
    float _f2 = 0.4f;
    float _t2 = 0.4f;
    std::vector<StatusPoint> _mealPoints;
    std::vector<std::shared_ptr<CustomerPlace>> _places;
};

}  // namespace Game::Scripts
