#pragma once

#include <tuple>

#include "engine/physics/Collider.h"

namespace Engine {

// A box of the given size in the object's own space; on the ground plane a rectangle turned with the
// object's yaw.
class BoxCollider : public Collider {
public:
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size);

    std::vector<ColliderShapePart> ShapeParts() const override;

    static constexpr auto Fields() {
        return std::tuple_cat(Collider::Fields(), std::tuple{Field("_size", &BoxCollider::_size)});
    }

private:
    glm::vec3 _size{1.0f};
};

}  // namespace Engine
