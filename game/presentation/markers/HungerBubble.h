#pragma once

#include <map>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/enums/CollectableItemType.h"

namespace Game::Scripts {

class BubbleElement;

// A table's order over its head: one element per dish kind with the number still owed. It bobs.
class HungerBubble : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    // It bobs while shown: the bob starts at the first frame after it shows (when its owner has placed it)
    // and stops, back at its resting height, when it is hidden or parked.
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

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
    void StopBob();

    Engine::Ref<Engine::Transform> _container;
    std::map<CollectableItemType, Engine::Ref<BubbleElement>> _resources;
    bool _bobDue = false;
    bool _bobbing = false;
    float _restingY = 0.0f;
};

}  // namespace Game::Scripts
