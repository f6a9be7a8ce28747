#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <span>

#include "engine/render/Color.h"

namespace Engine {

class Mesh;
class Texture;

// What one camera's scene pass is lit and seen with.
struct SceneSetup {
    glm::mat4 View{1.0f};
    glm::mat4 Projection{1.0f};
    glm::vec3 CameraPosition{0.0f};
    Color Ambient;
    // The direction the sun shines along (normalised); zero when there is no sun.
    glm::vec3 LightDirection{0.0f};
    Color LightColor = Color::Black();
    bool Fog = false;
    Color FogColor;
    float FogStart = 0.0f;
    float FogEnd = 1.0f;
};

struct MeshDraw {
    const Engine::Mesh* Mesh = nullptr;
    glm::mat4 Model{1.0f};
    Engine::Color Color;
    bool Unlit = false;
};

// A corner of a UI quad in screen pixels (origin bottom-left).
struct UiVertex {
    glm::vec2 Position{0.0f};
    glm::vec2 Uv{0.0f};
    Engine::Color Color;
    // Normalised device depth (-1 near, 1 far); read only by depth-tested quads.
    float Depth = 0.0f;
};

// The backend interface. Views and components never draw themselves: the render system walks the scene
// and submits these requests, and a backend carries them out (the GL backend) or records them (the null
// backend, for tests). Per frame: BeginFrame, for each camera BeginScene and its DrawMesh calls, then
// DrawUi calls (after every scene), then EndFrame.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual void BeginFrame(int width, int height, const Color& clear) = 0;
    virtual void BeginScene(const SceneSetup& setup) = 0;
    virtual void DrawMesh(const MeshDraw& draw) = 0;
    // Quads: every four vertices are one quad (bottom-left, bottom-right, top-right, top-left). A null
    // texture draws plain colour. Depth-tested quads are hidden behind the scene's meshes in front of them
    // (world-space labels); the others draw over everything.
    virtual void DrawUi(const Texture* texture, std::span<const UiVertex> vertices, bool depthTested) = 0;
    virtual void EndFrame() = 0;

    // The last finished frame as a texture (row 0 at the bottom); null when the backend has no pixels.
    virtual std::shared_ptr<Texture> ReadPixels() { return nullptr; }
};

}  // namespace Engine
