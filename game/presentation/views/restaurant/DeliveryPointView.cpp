/*
 * Finishes the station's build at once and turns the two delivery kinds into animator states,
 * through the helpers shared by the restaurant's views.
 */
#include "game/presentation/views/restaurant/DeliveryPointView.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/interfaces/GameServices.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

void DeliveryPointView::SpawnBodyEffect() {
    // No tween runs here, so the build is completed directly; the confetti comes from the
    // inherited CompleteBuild.
    CompleteBuild();
    GameServices::Current().PlaySound(GameSoundType::DeliveryCarBeep, 0.5f, 1.0f);
}

void DeliveryPointView::PlayAnimation(UnitAnimationType type) {
    if (type == UnitAnimationType::DeliveryOut) {
        PlayState(_animationController, "DeliveryOut");
    } else if (type == UnitAnimationType::DeliveryIn) {
        PlayState(_animationController, "DeliveryIn");
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::DeliveryPointView)
