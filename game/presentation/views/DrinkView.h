/*
 * Stack item whose collectable type is a template field rather than fixed in code.
 */
#pragma once

#include <tuple>

#include "engine/core/TypeRegistry.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/presentation/views/StackItemView.h"

namespace Game::Scripts {

// A drink of the restaurant's kitchen.
class DrinkView : public StackItemView {
public:
    CollectableItemType Type() const override { return _itemType; }
    void SetVegetablePoint(StatusPoint* point) { RecordPoint(point); }
    // Parks it in the pool.
    void Destroy() override;

    static constexpr auto Fields() {
        // The base fields are joined in because this Fields hides the one of StackItemView;
        // without them the inherited fields would be missing from the list.
        return std::tuple_cat(StackItemView::Fields(),
                              std::tuple{Engine::Field("_itemType", &DrinkView::_itemType)});
    }

private:
    CollectableItemType _itemType = CollectableItemType::None;
};

}  // namespace Game::Scripts
