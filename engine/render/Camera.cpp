/*
 * Keeps track of the enabled cameras and converts points between world, viewport and screen space.
 * OnEnable and OnDisable maintain a shared list that Main and AllEnabled read. The conversions
 * into the screen use the cached view-projection matrix, while those back into the world work from
 * the field of view and the camera's placement, both fetched through Matrices.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

// Non-owning pointers in the order of enabling; OnDisable has to remove a camera before it is
// destroyed.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = Registry();
    for (Camera* camera : cameras) {
        if (camera->Owner()->Tag() == "MainCamera") {
            return camera;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::AllEnabled() {
    // Sorts a copy, because Main relies on the shared list staying in enabling order.
    std::vector<Camera*> cameras = Registry();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->_depth < b->_depth; });
    return cameras;
}

void Camera::OnEnable() {
    Registry().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Registry(), this);
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    _nearClip = nearClip;
    _farClip = farClip;
}

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(std::max(Screen::Height(), 1));
}

const Camera::MatrixCache& Camera::Matrices() const {
    // Fields are also written by templates and saved scenes directly, so the cache compares the values it
    // was built from instead of relying on the setters.
    MatrixCache& cache = _matrices;
    const Transform* transform = GetTransform();
    const uint64_t version = transform->WorldVersion();
    const int width = Screen::Width();
    const int height = Screen::Height();
    // The first call always rebuilds, as the cached screen width starts at -1. Any new setting
    // that affects a matrix must be compared here and stored below, or stale matrices are
    // returned.
    if (version == cache.TransformVersion && _fieldOfView == cache.FieldOfView &&
        _nearClip == cache.NearClip && _farClip == cache.FarClip && width == cache.ScreenWidth &&
        height == cache.ScreenHeight) {
        return cache;
    }
    // The view is the inverse of the camera's placement without its scale.
    cache.Placement =
        glm::translate(glm::mat4(1.0f), transform->Position()) * glm::mat4_cast(transform->Rotation());
    cache.View = glm::inverse(cache.Placement);
    // LH looks along +Z and NO maps depth to -1..1, the range OpenGL uses by default.
    cache.Projection = glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _nearClip, _farClip);
    cache.ViewProjection = cache.Projection * cache.View;
    cache.TransformVersion = version;
    cache.FieldOfView = _fieldOfView;
    cache.NearClip = _nearClip;
    cache.FarClip = _farClip;
    cache.ScreenWidth = width;
    cache.ScreenHeight = height;
    return cache;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const MatrixCache& matrices = Matrices();
    const glm::vec4 clip = matrices.ViewProjection * glm::vec4(world, 1.0f);
    const glm::vec3 view = glm::vec3(matrices.View * glm::vec4(world, 1.0f));
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    // Maps -1..1 to 0..1, so 0.5 becomes 0.75. The z is the view-space distance, negative behind
    // the camera, and not the clip depth.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(Screen::Width()),
            viewport.y * static_cast<float>(Screen::Height()), viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    // A point at the given distance in front of the camera, along the ray through the viewport point.
    const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
    // The direction has a z of 1, so scaling it by viewport.z gives depth along the camera's axis
    // and not length along the ray. At 60 degrees, the top edge at depth 10 lies about 5.77 units
    // above the centre.
    const glm::vec3 viewDirection((viewport.x * 2.0f - 1.0f) * tanHalf * Aspect(),
                                  (viewport.y * 2.0f - 1.0f) * tanHalf, 1.0f);
    const glm::vec3 viewPoint = viewDirection * viewport.z;
    return glm::vec3(Matrices().Placement * glm::vec4(viewPoint, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(Screen::Width()),
                                 screen.y / static_cast<float>(Screen::Height()), screen.z});
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec3 origin = ScreenToWorldPoint({screen, _nearClip});
    // A second point one unit deeper on the same line of sight gives the direction; the ray itself
    // starts on the near plane.
    const glm::vec3 far = ScreenToWorldPoint({screen, _nearClip + 1.0f});
    return {origin, glm::normalize(far - origin)};
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::Camera)
