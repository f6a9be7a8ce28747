#include "engine/nav/NavMeshWalkable.h"

#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavBoxes.h"

namespace Engine {

NavBox NavMeshWalkable::WorldBox() const {
    return WorldNavBox(*GetTransform(), _center, _size);
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::NavMeshWalkable)
