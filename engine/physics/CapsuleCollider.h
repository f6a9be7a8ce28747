#pragma once

#include <tuple>

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule: a cylinder of the given radius with round caps, Height long in total along an axis of the
// object (Direction 0 = X, 1 = Y, 2 = Z). Upright (Y) it stands on the ground plane as a disc; lying along X
// or Z it is a rectangle with two discs at its ends.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    void SetDirection(int direction);

    std::vector<ColliderShapePart> ShapeParts() const override;

    static constexpr auto Fields() {
        return std::tuple_cat(Collider::Fields(),
                              std::tuple{Field("_radius", &CapsuleCollider::_radius),
                                         Field("_height", &CapsuleCollider::_height),
                                         Field("_direction", &CapsuleCollider::_direction)});
    }

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace Engine
