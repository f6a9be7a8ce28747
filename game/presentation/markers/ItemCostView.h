#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "framework/ui/BaseUIBehaviour.h"

namespace Game::Scripts {

class WeightItemUI;

// A price label with a row of weight cells.
class ItemCostView : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    // The label reads the cost followed by "$".
    void SetCost(float cost);
    // The first weight cells are shown, the rest hidden.
    void SetWeight(int weight);

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_cost", &ItemCostView::_cost),
                          Engine::Field("_weightItemUis", &ItemCostView::_weightItemUis)};
    }

private:
    Engine::Ref<Engine::RichText> _cost;
    std::vector<Engine::Ref<WeightItemUI>> _weightItemUis;
};

}  // namespace Game::Scripts
