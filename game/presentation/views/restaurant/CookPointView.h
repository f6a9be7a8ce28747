/*
 * Describes a kitchen station by the item kinds it takes and yields, and drives its animator and
 * its appearance effect. The kinds are plain data here; the getters only report them, and the
 * conversion itself is not done by this class.
 */
#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/presentation/views/restaurant/RestaurantPointView.h"

namespace Game::Scripts {

// The kitchen: raw items go in, dishes of its output kind come out on its tray.
class CookPointView : public RestaurantPointView {
public:
    Engine::Transform* HungerBubbleSpawnPoint() const { return _hungerBubbleSpawnPoint.Get(); }
    // Null while unassigned, like the bubble's spawn point.
    Engine::Transform* Parent() const { return _parent.Get(); }
    CollectableItemType InResourceType() const { return _inResourceType; }
    CollectableItemType OutResourceType() const { return _outResourceType; }
    // Uses the grow-and-turn effect in place of the "Spawn" clip of the common station.
    void SpawnBodyEffect() override { GrowAndTurn(); }
    // "Cooking" for Cooking, else "Idle".
    void PlayAnimation(UnitAnimationType type) override;

    // Joins the common station fields by hand, as this function hides the inherited one.
    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePointView::Fields(),
            std::tuple{Engine::Field("_hungerBubbleSpawnPoint", &CookPointView::_hungerBubbleSpawnPoint),
                       Engine::Field("_parent", &CookPointView::_parent),
                       Engine::Field("_inResourceType", &CookPointView::_inResourceType),
                       Engine::Field("_outResourceType", &CookPointView::_outResourceType),
                       Engine::Field("_animationController", &CookPointView::_animationController)});
    }

private:
    Engine::Ref<Engine::Transform> _hungerBubbleSpawnPoint;
    Engine::Ref<Engine::Transform> _parent;
    // A kitchen whose fields are left unset takes fish but names no output kind, so the output has
    // to be set for each one.
    CollectableItemType _inResourceType = CollectableItemType::Fish;
    CollectableItemType _outResourceType = CollectableItemType::None;
    Engine::Ref<Engine::Animator> _animationController;
};

}  // namespace Game::Scripts
