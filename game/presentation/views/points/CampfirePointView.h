/*
 * Extends the common station with two scene references, an enemy spawn transform and a fire
 * effect, either of which may be null.
 */
#pragma once

#include <tuple>

#include "game/presentation/views/points/BasePointView.h"

namespace Game::Scripts {

// The campfire: where the night's enemies come from and its fire.
class CampfirePointView : public BasePointView {
public:
    Engine::Transform* SpawnEnemyPoint() const { return _spawnEnemyPoint.Get(); }
    Engine::ParticleSystem* FireEffect() const { return _fireEffect.Get(); }

    // Joins the base list explicitly, since this function hides the one in BasePointView.
    static constexpr auto Fields() {
        return std::tuple_cat(
            BasePointView::Fields(),
            std::tuple{Engine::Field("_spawnEnemyPoint", &CampfirePointView::_spawnEnemyPoint),
                       Engine::Field("_fireEffect", &CampfirePointView::_fireEffect)});
    }

private:
    Engine::Ref<Engine::Transform> _spawnEnemyPoint;
    Engine::Ref<Engine::ParticleSystem> _fireEffect;
};

}  // namespace Game::Scripts
