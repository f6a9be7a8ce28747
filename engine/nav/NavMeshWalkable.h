#pragma once

#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

// Marks a box of its object (in the object's own space) as walkable ground for NavMesh::BuildFromScene:
// the box's top face is walked on.
class NavMeshWalkable : public Behaviour {
public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size) { _size = size; }

    // The box in world space.
    NavBox WorldBox() const;

    static constexpr auto Fields() {
        return std::tuple{Field("_center", &NavMeshWalkable::_center),
                          Field("_size", &NavMeshWalkable::_size)};
    }

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f, 0.0f, 1.0f};
};

}  // namespace Engine
