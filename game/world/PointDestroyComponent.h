#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"

namespace Game::Scripts {

class BasePointModel;
class HealthComponent;

// Shows how damaged a station is: of its view's damage states (most damaged first, intact last) the one
// matching its health is shown, from the start and after every health change.
class PointDestroyComponent : public GeneralTools::Model::BaseComponentOf<BasePointModel> {
public:
    explicit PointDestroyComponent(BasePointModel* model);

    void Start() override;
    void End() override;

    // The state for a health: current / (full / n) rounded half to even, at most n - 1; 0 without any
    // full health.
    static int StateIndexOf(int current, int full, int stateCount);
    // The index shown, or none before the first update (or without states).
    std::optional<int> ShownState() const { return _lastStateIndex; }

private:
    void UpdateVisualState();
    void Show(int index);

    HealthComponent* _healthComponent = nullptr;
    Engine::Ref<Engine::SceneObject> _currentVisualState;
    std::optional<int> _lastStateIndex;
    GeneralTools::Event<int, int>::Id _healthHandler = 0;
};

}  // namespace Game::Scripts
