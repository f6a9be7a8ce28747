#include "engine/ui/EventTrigger.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

void EventTrigger::Execute(EventTriggerType type, PointerEventData& data) {
    // Index loop: a callback may add entries.
    for (size_t i = 0; i < _triggers.size(); ++i) {
        if (_triggers[i].EventId == type) {
            const auto callback = _triggers[i].Callback;
            callback.Invoke(data);
        }
    }
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::EventTrigger)
