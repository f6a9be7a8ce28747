#pragma once

#include "game/presentation/views/restaurant/SupplierPointView.h"

namespace Game::Scripts {

// A delivery van: it brings items of its kind in runs.
class DeliveryPointView : public SupplierPointView {
public:
    // The build completes at once, with the horn.
    void SpawnBodyEffect() override;
    // "DeliveryIn" and "DeliveryOut".
    void PlayAnimation(UnitAnimationType type) override;
};

}  // namespace Game::Scripts
