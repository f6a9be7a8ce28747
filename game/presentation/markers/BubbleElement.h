/*
 * Pairs an icon with a count label and remembers the last count set, apart from the label's text.
 */
#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/enums/CollectableItemType.h"

namespace Game::Scripts {

// One dish of an order bubble: its icon and the number still owed.
class BubbleElement : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    void SetResourceType(CollectableItemType type);
    void SetCount(int count);
    // Blanks the label only; the next SetCount writes a number again.
    void HideCount();
    int Count() const { return _shownCount; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_icon", &BubbleElement::_icon),
                          Engine::Field("_count", &BubbleElement::_count)};
    }

private:
    Engine::Ref<Engine::UiImage> _icon;
    Engine::Ref<Engine::RichText> _count;
    // Last value given to SetCount, 0 before the first; HideCount leaves it unchanged.
    int _shownCount = 0;
};

}  // namespace Game::Scripts
