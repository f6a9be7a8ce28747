#pragma once

#include <tuple>

#include "engine/physics/Collider.h"

namespace Engine {

// A sphere; on the ground plane a disc of its radius times the largest scale component.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    std::vector<ColliderShapePart> ShapeParts() const override;

    static constexpr auto Fields() {
        return std::tuple_cat(Collider::Fields(), std::tuple{Field("_radius", &SphereCollider::_radius)});
    }

private:
    float _radius = 0.5f;
};

}  // namespace Engine
