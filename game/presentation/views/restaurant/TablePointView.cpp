/*
 * Builds the table's seats and meal spots from the transforms set in its fields and animates its
 * appearance. Init creates both lists and Clear drops them. The tweens are tied to the body's
 * transform so that the inherited Clear can kill them.
 */
#include "game/presentation/views/restaurant/TablePointView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/core/interfaces/GameServices.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

void TablePointView::Init() {
    // Both lists are emptied before they are filled, so a repeated Init does not double them; the
    // new seats start free.
    _mealPoints.clear();
    for (const auto& spot : _placesForMeals) {
        StatusPoint point;
        point.Point = spot;
        _mealPoints.push_back(point);
    }
    _places.clear();
    for (const auto& seat : _customerPlaces) {
        _places.push_back(std::make_shared<CustomerPlace>(seat.Get()));
    }
    RestaurantPointView::Init();
}

void TablePointView::Clear() {
    _places.clear();
    _mealPoints.clear();
    RestaurantPointView::Clear();
}

void TablePointView::SpawnBodyEffect() {
    Engine::SceneObject* body = Body();
    if (body == nullptr) {
        CompleteBuild();
        return;
    }
    body->SetActive(true);
    Engine::Transform* transform = body->GetTransform();
    transform->SetLocalScale(glm::vec3(0.0f));
    Engine::Tweens::Scale(transform, 1.0f, _t1).SetEase(_ease1).SetTarget(transform);
    // The hop's goal is the current position, so it lands where it began. With the default times
    // it lands at 0.4 s while the growth runs on to 0.7 s.
    Engine::Tweens::LocalJump(transform, transform->LocalPosition(), _f2, 1, _t2)
        .SetEase(_ease2)
        .SetTarget(transform)
        .OnStart([this] { CompleteBuild(); });
    GameServices::Current().PlaySound(GameSoundType::Build, 1.0f, 1.0f);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::TablePointView)
