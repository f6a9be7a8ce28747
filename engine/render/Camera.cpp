#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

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

glm::mat4 Camera::ViewMatrix() const {
    // The view is the inverse of the camera's placement without its scale.
    const Transform* transform = GetTransform();
    const glm::mat4 placement =
        glm::translate(glm::mat4(1.0f), transform->Position()) * glm::mat4_cast(transform->Rotation());
    return glm::inverse(placement);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _nearClip, _farClip);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    const glm::vec3 view = glm::vec3(ViewMatrix() * glm::vec4(world, 1.0f));
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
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
    const glm::vec3 viewDirection((viewport.x * 2.0f - 1.0f) * tanHalf * Aspect(),
                                  (viewport.y * 2.0f - 1.0f) * tanHalf, 1.0f);
    const glm::vec3 viewPoint = viewDirection * viewport.z;
    return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(viewPoint, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(Screen::Width()),
                                 screen.y / static_cast<float>(Screen::Height()), screen.z});
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const glm::vec3 origin = ScreenToWorldPoint({screen, _nearClip});
    const glm::vec3 far = ScreenToWorldPoint({screen, _nearClip + 1.0f});
    return {origin, glm::normalize(far - origin)};
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::Camera)
