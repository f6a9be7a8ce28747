#pragma once

#include <memory>

#include "engine/render/IRenderer.h"

namespace Engine {

// The OpenGL 3.3 core backend. Needs a current GL context (the window's, or the offscreen driver's when
// headless). Meshes and textures are uploaded on first use and again when their version changes.
class GlRenderer final : public IRenderer {
public:
    // Null (with an error log) when the shaders cannot be built on the current context.
    static std::unique_ptr<GlRenderer> Create();
    ~GlRenderer() override;

    void BeginFrame(int width, int height, const Color& clear) override;
    void BeginScene(const SceneSetup& setup) override;
    void DrawMesh(const MeshDraw& draw) override;
    void DrawUi(const Texture* texture, std::span<const UiVertex> vertices, bool depthTested) override;
    void EndFrame() override;
    std::shared_ptr<Texture> ReadPixels() override;

private:
    struct Impl;
    explicit GlRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
