/*
 * Works out the marker's world box afresh from its transform on each call.
 */
#include "engine/nav/NavMeshBox.h"

#include "engine/nav/NavBoxes.h"

namespace Engine {

NavBox NavMeshBox::WorldBox() const {
    return WorldNavBox(*GetTransform(), _center, _size);
}

}  // namespace Engine
