#pragma once

#include <glm/glm.hpp>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseUIBehaviour.h"

namespace Game::Scripts {

class WeightItemUI;

// A row of weight cells, one per unit of capacity, filled up to the weight carried. Cells come from the
// pool under the content place.
class WeightProgress : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    // Makes room for the template's starting number of cells and parks that many in the pool.
    void Init();
    void UpdatePosition(const glm::vec3& position);
    // More cells wanted: the missing ones are added. Fewer: every cell is parked and the row rebuilt.
    void UpdateMaxWeight(int maxWeight);
    // Cells below the weight are filled, the others empty.
    void DrawWeight(int weight);
    const std::vector<WeightItemUI*>& Cells() const { return _capacityItemUis; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_contentPlace", &WeightProgress::_contentPlace),
                          Engine::Field("_startCapacityItemCount", &WeightProgress::_startCapacityItemCount)};
    }

private:
    void AddCells(int count);
    void ParkCells();

    Engine::Ref<Engine::RectTransform> _contentPlace;
    int _startCapacityItemCount = 0;
    std::vector<WeightItemUI*> _capacityItemUis;
};

}  // namespace Game::Scripts
