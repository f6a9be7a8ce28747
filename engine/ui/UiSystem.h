#pragma once

namespace Engine {

class IRenderer;

// The UI's two passes over the root canvases: layout (screen canvases fitted to the screen, rectangles
// placed under their parents, layout groups arranged, top-down) and drawing (every enabled graphic of an
// active branch in hierarchy order, with canvas group alpha, submitted to the renderer as screen-space
// quads batched by texture).
class UiSystem {
public:
    static void UpdateLayout();
    static void Draw(IRenderer& renderer);
    // Registers Draw as a render pass over every frame's scene; the program, the scripted session and
    // the tests that draw the UI call it where they set rendering up. Registers once, however often
    // called.
    static void InstallDrawPass();
};

}  // namespace Engine
