/*
 * Advances an hour counter each frame and lights the scene from the preset's gradients at that
 * share of the day.
 */
#include "game/presentation/map/LightingManager.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

namespace Game::Scripts {

void LightingManager::Update() {
    if (!HasPreset) {
        return;
    }
    // One unit of delta time is one hour, and fmod carries the excess over: 23.5 plus 1 gives 0.5.
    TimeOfDay = std::fmod(TimeOfDay + Engine::Time::DeltaTime(), 24.0f);
    UpdateLighting(TimeOfDay / 24.0f);
}

void LightingManager::UpdateLighting(float timePercent) {
    Engine::RenderSettings::SetAmbientLight(Preset.AmbientColor.Evaluate(timePercent));
    Engine::RenderSettings::SetFogColor(Preset.FogColor.Evaluate(timePercent));
    if (Engine::Light* light = DirectionalLight.Get()) {
        light->SetColor(Preset.DirectionalColor.Evaluate(timePercent));
        // The pitch is -90 degrees at hour 0, 0 at hour 6 and 90 at hour 12, where the light
        // points straight down.
        light->GetTransform()->SetLocalEulerAngles({timePercent * 360.0f - 90.0f, 170.0f, 0.0f});
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::LightingManager)
