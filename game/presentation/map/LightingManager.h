#pragma once

#include <tuple>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Gradient.h"
#include "engine/render/Light.h"

namespace Game::Scripts {

// The colours of a time of day (0 to 1 over a day): ambient light, the sun's colour and the fog.
struct LightingPreset {
    Engine::Gradient AmbientColor;
    Engine::Gradient DirectionalColor;
    Engine::Gradient FogColor;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(LightingPreset, AmbientColor),
                          FRONTIER_FIELD(LightingPreset, DirectionalColor),
                          FRONTIER_FIELD(LightingPreset, FogColor)};
    }
};

// A scene tool that lights the scene by the hour: every frame the hour advances with the scaled time
// (wrapping at 24) and the ambient light, fog and sun follow the preset; the sun turns with the hour.
// Without a preset it does nothing. No scene of the game uses it yet.
class LightingManager : public Engine::Behaviour {
public:
    // t: the share of the day, 0 to 1.
    void UpdateLighting(float timePercent);

    Engine::Ref<Engine::Light> DirectionalLight;
    bool HasPreset = false;
    LightingPreset Preset;
    // Hours, 0 to 24.
    float TimeOfDay = 12.0f;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("DirectionalLight", &LightingManager::DirectionalLight),
                          FRONTIER_FIELD(LightingManager, HasPreset), FRONTIER_FIELD(LightingManager, Preset),
                          FRONTIER_FIELD(LightingManager, TimeOfDay)};
    }

protected:
    void Update() override;
};

}  // namespace Game::Scripts
