#pragma once

#include "engine/nav/NavMeshBox.h"

namespace Engine {

// An obstacle that NavMesh::BuildFromScene carves out of the walkable ground beneath and around its box.
class NavMeshObstacle : public NavMeshBox {
public:
    NavMeshObstacle() : NavMeshBox(glm::vec3(1.0f)) {}
};

}  // namespace Engine
