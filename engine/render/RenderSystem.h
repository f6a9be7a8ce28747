#pragma once

#include <functional>

namespace Engine {

class IRenderer;

// Draws one frame: for every enabled camera (by depth) the mesh renderers on layers it sees, the
// particles and the trails, lit by the ambient light, the sun and the fog of RenderSettings; then the
// registered overlay passes on top (the UI's, which the program registers through UiSystem, so that
// rendering knows nothing of the UI). The first camera's background colour clears the screen.
class RenderSystem {
public:
    using Pass = std::function<void(IRenderer&)>;

    static void Render(IRenderer& renderer);

    // Overlay passes run after the scene of every camera, in the order they were added. Passes stay
    // across EngineLoop::Reset, like engine hooks. Returns an id for RemovePass.
    static int AddPass(Pass pass);
    static void RemovePass(int id);
};

}  // namespace Engine
