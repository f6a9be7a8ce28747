#pragma once

#include <glm/glm.hpp>
#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/nav/NavMesh.h"

namespace Engine {

// A box of its object (in the object's own space) that NavMesh::BuildFromScene reads when it builds the
// mesh: walkable ground or an obstacle, as the derived marker says. It acts only then, not afterwards.
class NavMeshBox : public Behaviour {
public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size) { _size = size; }

    // The box in world space.
    NavBox WorldBox() const;

    static constexpr auto Fields() {
        return std::tuple{Field("_center", &NavMeshBox::_center), Field("_size", &NavMeshBox::_size)};
    }

protected:
    explicit NavMeshBox(const glm::vec3& size) : _size(size) {}

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size;
};

}  // namespace Engine
