#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "framework/model/ViewWithModel.h"
#include "game/core/enums/InteractableObjectType.h"
#include "game/core/enums/TargetType.h"
#include "game/presentation/views/InteractiveZone.h"

namespace Game::Scripts {

class InteractableObjectModel;

// The view of an object that stands on a tile: a tree, stone, iron deposit, fishing spot, spawner or
// station character. It is placed in the map under its tile and bound to its model when the tile opens.
// Every collider from outside the object that enters its own trigger collider is one hit of the player's
// tool.
class BaseInteractableObject : public GeneralTools::Model::ViewWithModel<InteractableObjectModel> {
public:
    InteractiveZone* GetInteractiveZone() const { return _interactiveZone.Get(); }
    InteractableObjectType ObjectType() const { return _objectType; }
    TargetType GetTargetType() const { return _targetType; }
    // State objects from the most used up (index 0) to whole (last).
    const std::vector<Engine::Ref<Engine::SceneObject>>& VisualStates() const { return _visualStates; }
    Engine::Collider* ObjectCollider() const { return _objectCollider.Get(); }

    // The view's hook when its object opens.
    virtual void Open() {}
    void EnableCollider();
    void DisableCollider();

    void OnTriggerEnter(Engine::Collider& other) override;

    // A developer action: disposes the model.
    void DebugDestroy();

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_interactiveZone", &BaseInteractableObject::_interactiveZone),
                          Engine::Field("_objectType", &BaseInteractableObject::_objectType),
                          Engine::Field("_targetType", &BaseInteractableObject::_targetType),
                          Engine::Field("_objectCollider", &BaseInteractableObject::_objectCollider),
                          Engine::Field("_visualStates", &BaseInteractableObject::_visualStates)};
    }

private:
    Engine::Ref<InteractiveZone> _interactiveZone;
    InteractableObjectType _objectType = InteractableObjectType::None;
    TargetType _targetType{};
    Engine::Ref<Engine::Collider> _objectCollider;
    std::vector<Engine::Ref<Engine::SceneObject>> _visualStates;
};

}  // namespace Game::Scripts
