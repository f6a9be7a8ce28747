/*
 * Turns the pointer callbacks an object receives into lists of callbacks that can be filled at run
 * time. Each handler override does nothing but name its event type and hand the caller's data on
 * to Execute, which works from the entries held here. Since the data travels by reference, a
 * change one callback makes to it is visible to whatever reads it next.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

// The values are set by hand and jump from 5 to 13, so they cannot index a dense array. A new
// enumerator also needs its name pair in the list below.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    BeginDrag = 13,
    EndDrag = 14,
};
FRONTIER_ENUM(EventTriggerType, {EventTriggerType::PointerEnter, "PointerEnter"},
              {EventTriggerType::PointerExit, "PointerExit"}, {EventTriggerType::PointerDown, "PointerDown"},
              {EventTriggerType::PointerUp, "PointerUp"}, {EventTriggerType::PointerClick, "PointerClick"},
              {EventTriggerType::Drag, "Drag"}, {EventTriggerType::BeginDrag, "BeginDrag"},
              {EventTriggerType::EndDrag, "EndDrag"})

// Receives every pointer event of its object and passes each to the callbacks of its entries for that
// event type, in entry order.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        // An entry whose type is never set answers clicks.
        EventTriggerType EventId = EventTriggerType::PointerClick;
        UiEvent<PointerEventData&> Callback;
    };

    // Hands out the live list: adding or removing entries through it can move the others, so
    // references to an Entry should not be kept across such a change.
    std::vector<Entry>& Triggers() { return _triggers; }
    const std::vector<Entry>& Triggers() const { return _triggers; }

    void OnPointerEnter(PointerEventData& data) override { Execute(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Execute(EventTriggerType::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Execute(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Execute(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Execute(EventTriggerType::PointerClick, data); }
    void OnBeginDrag(PointerEventData& data) override { Execute(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Execute(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Execute(EventTriggerType::EndDrag, data); }

private:
    void Execute(EventTriggerType type, PointerEventData& data);

    std::vector<Entry> _triggers;
};

}  // namespace Engine
