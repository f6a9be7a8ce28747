#pragma once

#include <tuple>

#include "game/presentation/views/BaseInteractableObject.h"

namespace Game::Scripts {

// The view of a fishing spot: where the caught fish appear and where the fishing player looks.
class FishingInteractableObject : public BaseInteractableObject {
public:
    Engine::Transform* FishingPoint() const { return _fishingPoint.Get(); }
    Engine::SceneObject* Effect() const { return _effect.Get(); }

    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseInteractableObject::Fields(),
            std::tuple{Engine::Field("_fishingPoint", &FishingInteractableObject::_fishingPoint),
                       Engine::Field("_effect", &FishingInteractableObject::_effect)});
    }

private:
    Engine::Ref<Engine::Transform> _fishingPoint;
    Engine::Ref<Engine::SceneObject> _effect;
};

}  // namespace Game::Scripts
