#pragma once

#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

// The world box of a box given in a transform's own space (its yaw kept, pitch and roll dropped).
NavBox WorldNavBox(const Transform& transform, const glm::vec3& center, const glm::vec3& size);

}  // namespace Engine
