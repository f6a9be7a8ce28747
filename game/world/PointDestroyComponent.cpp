/*
 * Switches a station's damage objects so that the one matching its health is on. Start and each
 * health change lead to UpdateVisualState, which computes an index and calls Show when it differs
 * from the last one. The last index is empty until the first switch, and that emptiness tells Show
 * to turn all the states off first. End has to run while the health component still exists,
 * because it removes the handler through a raw pointer.
 */
#include "game/world/PointDestroyComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/core/combat/HealthComponent.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

PointDestroyComponent::PointDestroyComponent(BasePointModel* model)
    : BaseComponentOf<BasePointModel>(model), _healthComponent(model->Health()) {
    if (_healthComponent == nullptr) {
        Engine::Log::Error("{0} has no MaxHealth: it shows no damage states",
                           Engine::EnumName(model->Type()));
        return;
    }
    _healthHandler = _healthComponent->HealthChanged.Add([this](int, int) { UpdateVisualState(); });
}

void PointDestroyComponent::Start() {
    UpdateVisualState();
}

void PointDestroyComponent::End() {
    if (_healthComponent != nullptr && _healthHandler != 0) {
        _healthComponent->HealthChanged.Remove(_healthHandler);
        _healthHandler = 0;
    }
}

// With a full health of 40 and 4 states, each state spans 10 points: health 15 gives 1.5 and index
// 2, 25 gives 2.5 and also index 2, and 40 gives 4, clamped to 3. The division is done in double
// so that a full health not divisible by the count keeps its fraction.
int PointDestroyComponent::StateIndexOf(int current, int full, int stateCount) {
    if (stateCount <= 0 || full <= 0) {
        return 0;
    }
    const double perState = static_cast<double>(full) / stateCount;
    // The default rounding mode sends halves to the even neighbour.
    const auto index = static_cast<int>(std::nearbyint(current / perState));
    return std::clamp(index, 0, stateCount - 1);
}

void PointDestroyComponent::UpdateVisualState() {
    const BasePointView* view = Model()->View();
    if (_healthComponent == nullptr || view == nullptr || view->VisualStates().empty()) {
        return;
    }
    const int count = static_cast<int>(view->VisualStates().size());
    const int index = StateIndexOf(_healthComponent->CurrentHealth(), _healthComponent->FullHealth(), count);
    // An empty optional equals no index, so the first update passes even for index 0.
    if (_lastStateIndex == index) {
        return;
    }
    Show(index);
}

// Needs a view and an index within its states; UpdateVisualState checks both before calling.
void PointDestroyComponent::Show(int index) {
    const auto& states = Model()->View()->VisualStates();
    if (!_lastStateIndex) {
        // The template shows its intact state; the first update leaves only the chosen one on.
        for (const auto& state : states) {
            if (Engine::SceneObject* object = state.Get()) {
                object->SetActive(false);
            }
        }
    } else if (Engine::SceneObject* shown = _currentVisualState.Get()) {
        shown->SetActive(false);
    }
    _currentVisualState = states[static_cast<size_t>(index)];
    if (Engine::SceneObject* object = _currentVisualState.Get()) {
        object->SetActive(true);
    }
    _lastStateIndex = index;
}

}  // namespace Game::Scripts
