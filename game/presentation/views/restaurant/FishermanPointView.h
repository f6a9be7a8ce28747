#pragma once

#include "game/presentation/views/restaurant/SupplierPointView.h"

namespace Game::Scripts {

// A fisherman's hut: it catches items of its kind and lays them out for carriers.
class FishermanPointView : public SupplierPointView {
public:
    void SpawnBodyEffect() override { GrowAndTurn(); }
    // "fishing" for FishAction.
    void PlayAnimation(UnitAnimationType type) override;
};

}  // namespace Game::Scripts
