#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/enums/CollectableItemType.h"

namespace Game::Scripts {

// The kitchen's need over its head: the raw kind it waits for, or its full text. It bobs.
class ResourceBubble : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    // It bobs while shown: the bob starts at the first frame after it shows (when its owner has placed it)
    // and stops, back at its resting height, when it is hidden or parked.
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetResourceType(CollectableItemType type);
    void SetFull();
    bool ShowsFull() const { return _full; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_icon", &ResourceBubble::_icon),
                          Engine::Field("_fullText", &ResourceBubble::_fullText)};
    }

private:
    void StopBob();

    Engine::Ref<Engine::UiImage> _icon;
    Engine::Ref<Engine::RichText> _fullText;
    bool _full = false;
    bool _bobDue = false;
    bool _bobbing = false;
    float _restingY = 0.0f;
};

}  // namespace Game::Scripts
