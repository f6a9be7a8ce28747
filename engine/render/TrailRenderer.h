#pragma once

#include <glm/glm.hpp>
#include <tuple>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Color.h"

namespace Engine {

// A ribbon left behind a moving object: a point is recorded whenever the object has moved at least the
// minimum distance, and each point lives for Time seconds. The ribbon narrows and fades from the start
// width and colour at the object to the end ones at its oldest point, and turns to face the camera.
class TrailRenderer : public Behaviour {
public:
    struct Point {
        glm::vec3 Position{0.0f};
        float Age = 0.0f;
    };

    static const std::vector<TrailRenderer*>& AllEnabled();

    // Drops every recorded point (after a teleport, or when a pooled object is reused).
    void Clear() { _points.clear(); }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    // Oldest first.
    const std::vector<Point>& Points() const { return _points; }
    // Ages the points by the given seconds and records the object's position (done after every Update).
    void Advance(float seconds);

    float _time = 0.4f;
    float _startWidth = 0.15f;
    float _endWidth = 0.0f;
    Color _startColor = Color::White();
    Color _endColor = Color(1, 1, 1, 0);
    float _minVertexDistance = 0.1f;

    static constexpr auto Fields() {
        return std::tuple{
            FRONTIER_FIELD(TrailRenderer, _time),     FRONTIER_FIELD(TrailRenderer, _startWidth),
            FRONTIER_FIELD(TrailRenderer, _endWidth), FRONTIER_FIELD(TrailRenderer, _startColor),
            FRONTIER_FIELD(TrailRenderer, _endColor), FRONTIER_FIELD(TrailRenderer, _minVertexDistance)};
    }

protected:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Point> _points;
    bool _emitting = true;
};

}  // namespace Engine
