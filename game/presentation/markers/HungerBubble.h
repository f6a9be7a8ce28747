#pragma once

#include <map>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/presentation/markers/BobbingBubble.h"

namespace Game::Scripts {

class BubbleElement;

// A table's order over its head: one element per dish kind with the number still owed. It bobs.
class HungerBubble : public BobbingBubble {
public:
    // The element of the kind, made from the pool when missing.
    BubbleElement* AddResource(CollectableItemType type, int amount);
    // Shows the amount of the kind (adding the kind when autoAdd); at 0 the element goes.
    void UpdateResourceAmount(CollectableItemType type, int amount, bool autoAdd);
    // Parks every element.
    void Clear();
    const std::map<CollectableItemType, Engine::Ref<BubbleElement>>& Resources() const { return _resources; }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_container", &HungerBubble::_container)};
    }

private:
    void Park(BubbleElement* element);

    Engine::Ref<Engine::Transform> _container;
    std::map<CollectableItemType, Engine::Ref<BubbleElement>> _resources;
};

}  // namespace Game::Scripts
