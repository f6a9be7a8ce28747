#include "framework/ui/Fps.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace Plugins::GeneralTools::Scripts::UI {

void Fps::Start() {
    BaseUIBehaviour::Start();
    _timeLeft = _updateInterval;
}

void Fps::Update() {
    Tick(Engine::Time::UnscaledDeltaTime(), Engine::Time::TimeScale());
}

void Fps::Tick(float unscaledDeltaTime, float timeScale) {
    // Real frame time: the scaled one is 0 while the game is paused, which would stop the countdown and
    // divide by zero. A frame of no duration (the first one) adds nothing to the average.
    _timeLeft -= unscaledDeltaTime;
    if (unscaledDeltaTime > 0.0f) {
        _accum += timeScale / unscaledDeltaTime;
        ++_frames;
    }
    if (_timeLeft > 0.0f) {
        return;
    }
    const float fps = _frames > 0 ? _accum / static_cast<float>(_frames) : 0.0f;
    if (Engine::RichText* label = _fpsText.Get()) {
        char text[32];
        std::snprintf(text, sizeof(text), "%.2f FPS", static_cast<double>(fps));
        label->SetText(text);
    }
    _accum = 0.0f;
    _frames = 0;
    _timeLeft = _updateInterval;
}

}  // namespace Plugins::GeneralTools::Scripts::UI

FRONTIER_REGISTER_COMPONENT(Plugins::GeneralTools::Scripts::UI::Fps)
