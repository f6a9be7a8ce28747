#pragma once

#include "engine/render/Color.h"

namespace Engine {

class Light;

// Scene-wide lighting: the ambient light that every lit surface receives, and linear distance fog
// (surfaces fade into the fog colour between FogStart and FogEnd metres from the camera).
class RenderSettings {
public:
    static const Color& AmbientLight();
    static void SetAmbientLight(const Color& color);

    static bool Fog();
    static void SetFog(bool on);
    static const Color& FogColor();
    static void SetFogColor(const Color& color);
    static float FogStart();
    static float FogEnd();
    static void SetFogDistances(float start, float end);

    // The light that acts as the sun: the first enabled directional light, or null.
    static Light* Sun();

    // Back to the defaults; for tests.
    static void Reset();
};

}  // namespace Engine
