#pragma once

#include <tuple>

#include "engine/core/TypeRegistry.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/presentation/views/StackItemView.h"

namespace Game::Scripts {

// A roll of the restaurant's kitchen.
class RollView : public StackItemView {
public:
    // These items carry no type of their own, whatever their template says.
    CollectableItemType Type() const override { return CollectableItemType::None; }
    void SetVegetablePoint(StatusPoint* point) { RecordPoint(point); }
    // Parks it in the pool.
    void Destroy() override;

    static constexpr auto Fields() { return StackItemView::Fields(); }
};

}  // namespace Game::Scripts
