#pragma once

namespace Engine {

class IRenderer;

// Draws one frame: for every enabled camera (by depth) the mesh renderers on layers it sees, the
// particles and the trails, lit by the ambient light, the sun and the fog of RenderSettings; then the UI
// on top. The first camera's background colour clears the screen.
class RenderSystem {
public:
    static void Render(IRenderer& renderer);
};

}  // namespace Engine
