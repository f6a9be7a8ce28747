#pragma once

#include <glm/glm.hpp>
#include <tuple>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Color.h"

namespace Engine {

struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

// A perspective camera looking along its transform's +Z, drawing to the whole screen. Screen points are
// pixels with the origin at the bottom left; their z is the distance in front of the camera in world units.
// Viewport points are the same scaled to 0..1.
class Camera : public Behaviour {
public:
    // The camera the game looks through: the first enabled camera tagged "MainCamera", else the first
    // enabled camera; null when there is none.
    static Camera* Main();
    // Enabled cameras in the order they draw (ascending depth, then the order they were enabled).
    static std::vector<Camera*> AllEnabled();

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _nearClip; }
    float FarClip() const { return _farClip; }
    void SetClipPlanes(float nearClip, float farClip);
    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Bit mask of the object layers this camera draws.
    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }

    // Width over height of the screen.
    float Aspect() const;
    // The matrices are kept until the camera's transform, its settings or the screen size change.
    const glm::mat4& ViewMatrix() const { return Matrices().View; }
    const glm::mat4& ProjectionMatrix() const { return Matrices().Projection; }
    const glm::mat4& ViewProjection() const { return Matrices().ViewProjection; }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Camera, _fieldOfView), FRONTIER_FIELD(Camera, _nearClip),
                          FRONTIER_FIELD(Camera, _farClip),     FRONTIER_FIELD(Camera, _backgroundColor),
                          FRONTIER_FIELD(Camera, _depth),       FRONTIER_FIELD(Camera, _cullingMask)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct MatrixCache {
        // What the matrices were computed for.
        uint64_t TransformVersion = 0;
        float FieldOfView = 0.0f;
        float NearClip = 0.0f;
        float FarClip = 0.0f;
        int ScreenWidth = -1;
        int ScreenHeight = -1;
        glm::mat4 View{1.0f};
        glm::mat4 Placement{1.0f};  // the inverse of the view
        glm::mat4 Projection{1.0f};
        glm::mat4 ViewProjection{1.0f};
    };
    const MatrixCache& Matrices() const;

    mutable MatrixCache _matrices;
    float _fieldOfView = 60.0f;  // vertical, degrees
    float _nearClip = 0.3f;
    float _farClip = 1000.0f;
    Color _backgroundColor = Color::FromHex(0x7EC8E3);
    float _depth = 0.0f;
    uint32_t _cullingMask = 0xFFFFFFFFu;
};

}  // namespace Engine
