/*
 * Supplies the transform a character's health bar is placed at. It holds no health value and moves
 * nothing itself; UnitView collects it with the other parts and finds it by kind.
 */
#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/pooling/BaseBehaviour.h"
#include "game/core/interfaces/IUnitViewComponent.h"

namespace Game::Scripts {

// The anchor above a character at which its health bar floats.
class HealthVisualComponentView : public GeneralTools::Pooling::BaseBehaviour, public IUnitViewComponent {
public:
    UnitComponentType Type() const override { return UnitComponentType::HealthVisualComponent; }
    Engine::Transform* HealthBarPoint() const { return _healthBarPoint.Get(); }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_healthBarPoint", &HealthVisualComponentView::_healthBarPoint)};
    }

private:
    // Filled through Fields; the class only reads it.
    Engine::Ref<Engine::Transform> _healthBarPoint;
};

}  // namespace Game::Scripts
