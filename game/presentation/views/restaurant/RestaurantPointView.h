#pragma once

#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/core/enums/UnitAnimationType.h"
#include "game/core/interfaces/IStorage.h"
#include "game/presentation/views/points/BasePointView.h"

namespace Game::Scripts {

// What the restaurant's station views share: the storage their component writes, the confetti of a
// finished build and the grow-and-turn build effect of the kitchen and the suppliers.
class RestaurantPointView : public BasePointView, public IStorageView {
public:
    IStorage* Storage() const override { return _storage; }
    void SetStorage(IStorage* storage) override { _storage = storage; }
    // Confetti, then the base haptic.
    void CompleteBuild() override;
    // Plays the station's state for the animation kind; stations without states play nothing.
    virtual void PlayAnimation(UnitAnimationType /*type*/) {}
    // Kills the build tweens of the body.
    void Clear() override;

protected:
    // Shows the body from nothing: it grows to full size and turns once about its vertical axis in 0.5 s;
    // the build completes as the turn starts.
    void GrowAndTurn();
    void PlayState(Engine::Ref<Engine::Animator>& animator, const char* state);

private:
    IStorage* _storage = nullptr;
};

}  // namespace Game::Scripts
