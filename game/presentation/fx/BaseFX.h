#pragma once

#include "framework/pooling/BaseBehaviour.h"

namespace Game::Scripts {

// A short visual effect that the game model shows at a world position and parks again after a few
// seconds. Its template carries the particles; they play from the start each time the pool hands the
// effect out (a pooled effect is enabled again on every use).
class BaseFX : public GeneralTools::Pooling::BaseBehaviour {
public:
    // Restarts every particle system of the effect, its children included.
    void Play();

protected:
    void OnEnable() override;
};

}  // namespace Game::Scripts
