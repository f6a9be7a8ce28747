/*
 * Holds one process-wide set of ambient light and fog values behind static getters and setters.
 * The renderer reads them for each camera it draws, and the engine's reset phase puts the defaults
 * back.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/EngineLoop.h"
#include "engine/render/Light.h"

namespace Engine {
namespace {

struct Settings {
    Color Ambient = Color::FromHex(0x6E7F99);
    bool Fog = false;
    Color FogColor = Color::FromHex(0xBFD9E8);
    float FogStart = 30.0f;
    float FogEnd = 90.0f;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
Settings& State() {
    static Settings settings;
    return settings;
}

}  // namespace

// The reference points into the shared state, so a later set or reset shows through it.
const Color& RenderSettings::AmbientLight() {
    return State().Ambient;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    State().Ambient = color;
}
bool RenderSettings::Fog() {
    return State().Fog;
}
void RenderSettings::SetFog(bool on) {
    State().Fog = on;
}
const Color& RenderSettings::FogColor() {
    return State().FogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    State().FogColor = color;
}
float RenderSettings::FogStart() {
    return State().FogStart;
}
float RenderSettings::FogEnd() {
    return State().FogEnd;
}

void RenderSettings::SetFogDistances(float start, float end) {
    State().FogStart = start;
    State().FogEnd = end;
}

Light* RenderSettings::Sun() {
    const auto& lights = Light::AllEnabled();
    return lights.empty() ? nullptr : lights.front();
}

void RenderSettings::Reset() {
    // The defaults live in the member initialisers of Settings alone, so a new field needs no
    // change here.
    State() = Settings{};
}

namespace {
// Light and fog set by a run go back to the defaults.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { RenderSettings::Reset(); }, EngineLoop::ResetOrder::SYSTEMS);
}  // namespace

}  // namespace Engine
