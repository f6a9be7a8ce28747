#pragma once

#include "engine/nav/NavMeshBox.h"

namespace Engine {

// Walkable ground for NavMesh::BuildFromScene: the top face of its box is walked on.
class NavMeshWalkable : public NavMeshBox {
public:
    NavMeshWalkable() : NavMeshBox(glm::vec3(1.0f, 0.0f, 1.0f)) {}
};

}  // namespace Engine
