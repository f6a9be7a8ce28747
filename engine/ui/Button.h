#pragma once

#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/RefJson.h"
#include "engine/render/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Graphic;

// The toolkit's button: a click (press and release over it) invokes OnClick while it is interactable (its
// own flag, every canvas group above it, and the component enabled). It tints its target graphic (the
// graphic on its own object unless set) to show hover, press and the disabled state.
class Button : public Behaviour,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerDownHandler,
               public IPointerUpHandler {
public:
    UiEvent<>& OnClick() { return _onClick; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable, enabled on an active object, and not switched off by a canvas group.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

    // A click by code: the same as the player's, interactable rules included.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Button, _interactable),     FRONTIER_FIELD(Button, _normalColor),
                          FRONTIER_FIELD(Button, _highlightedColor), FRONTIER_FIELD(Button, _pressedColor),
                          FRONTIER_FIELD(Button, _disabledColor),    FRONTIER_FIELD(Button, _targetGraphic)};
    }

protected:
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void Update() override { ApplyTint(); }

private:
    void ApplyTint();

    UiEvent<> _onClick;
    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    bool _hovered = false;
    bool _pressed = false;
    Color _normalColor = Color::White();
    Color _highlightedColor = Color(0.96f, 0.96f, 0.96f);
    Color _pressedColor = Color(0.78f, 0.78f, 0.78f);
    Color _disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
};

}  // namespace Engine
