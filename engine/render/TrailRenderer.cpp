/*
 * Keeps a list of the enabled trails and, in each LateUpdate, ages and drops a trail's points
 * before recording a new one.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

// The function-local static is built on first use, so it does not depend on initialisation order
// between source files.
std::vector<TrailRenderer*>& Registry() {
    static std::vector<TrailRenderer*> trails;
    return trails;
}

}  // namespace

const std::vector<TrailRenderer*>& TrailRenderer::AllEnabled() {
    return Registry();
}
void TrailRenderer::OnEnable() {
    Registry().push_back(this);
}
void TrailRenderer::OnDisable() {
    std::erase(Registry(), this);
}

void TrailRenderer::LateUpdate() {
    Advance(Time::DeltaTime());
}

void TrailRenderer::Advance(float seconds) {
    for (Point& point : _points) {
        point.Age += seconds;
    }
    std::erase_if(_points, [this](const Point& p) { return p.Age > _time; });
    // A trail that stops emitting still ages its points above, so it fades out.
    if (!_emitting) {
        return;
    }
    const glm::vec3 position = GetTransform()->Position();
    if (_points.empty() || glm::distance(_points.back().Position, position) >= _minVertexDistance) {
        _points.push_back({position, 0.0f});
    }
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::TrailRenderer)
