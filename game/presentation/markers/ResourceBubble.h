#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/presentation/markers/BobbingBubble.h"

namespace Game::Scripts {

// The kitchen's need over its head: the raw kind it waits for, or its full text. It bobs.
class ResourceBubble : public BobbingBubble {
public:
    void SetResourceType(CollectableItemType type);
    void SetFull();
    bool ShowsFull() const { return _full; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_icon", &ResourceBubble::_icon),
                          Engine::Field("_fullText", &ResourceBubble::_fullText)};
    }

private:
    Engine::Ref<Engine::UiImage> _icon;
    Engine::Ref<Engine::RichText> _fullText;
    bool _full = false;
};

}  // namespace Game::Scripts
