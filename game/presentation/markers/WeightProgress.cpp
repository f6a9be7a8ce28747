/*
 * Keeps a row of pooled cells as long as the capacity and colours it by weight. UpdateMaxWeight
 * sets the length and DrawWeight the colours; new cells are not coloured when added, so DrawWeight
 * belongs after a capacity change.
 */
#include "game/presentation/markers/WeightProgress.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "framework/pooling/Pool.h"
#include "game/presentation/markers/WeightItemUI.h"

namespace Game::Scripts {

void WeightProgress::Init() {
    // A negative count is raised to 0 first, because cast to size_t it would become a huge
    // reservation.
    _capacityItemUis.reserve(static_cast<size_t>(std::max(0, _startCapacityItemCount)));
    if (_startCapacityItemCount > 0) {
        GeneralTools::Pooling::Pool::Spawn<WeightItemUI>(_startCapacityItemCount);
    }
}

void WeightProgress::UpdatePosition(const glm::vec3& position) {
    GetTransform()->SetPosition(position);
}

void WeightProgress::UpdateMaxWeight(int maxWeight) {
    const int shown = static_cast<int>(_capacityItemUis.size());
    if (maxWeight > shown) {
        AddCells(maxWeight - shown);
    } else if (maxWeight < shown) {
        // Parking empties the list, so AddCells counts from zero: going from 5 to 3 parks five and
        // pops three.
        ParkCells();
        AddCells(maxWeight);
    }
}

void WeightProgress::DrawWeight(int weight) {
    for (size_t i = 0; i < _capacityItemUis.size(); ++i) {
        if (static_cast<int>(i) < weight) {
            _capacityItemUis[i]->SetFilled();
        } else {
            _capacityItemUis[i]->SetEmpty();
        }
    }
}

void WeightProgress::AddCells(int count) {
    Engine::Transform* parent = _contentPlace ? _contentPlace.Get()->GetTransform() : GetTransform();
    for (int i = 0; i < count; ++i) {
        // A failed pop leaves the row short; the next UpdateMaxWeight compares the real size and
        // asks for the rest.
        if (auto* cell = GeneralTools::Pooling::Pool::Pop<WeightItemUI>(parent)) {
            _capacityItemUis.push_back(cell);
        }
    }
}

void WeightProgress::ParkCells() {
    GeneralTools::Pooling::Pool::PushAllToPoolAndClear(_capacityItemUis);
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::WeightProgress)
