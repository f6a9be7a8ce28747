#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "framework/ui/BaseUIBehaviour.h"

namespace Plugins::GeneralTools::Scripts::UI {

// Shows the frame rate ("59.87 FPS"), averaged over each update interval of real time. The figure counts
// game frames: it follows the time scale (half as many at time scale 0.5, none while the game is paused).
class Fps : public BaseUIBehaviour {
public:
    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_updateInterval", &Fps::_updateInterval),
                          Engine::Field("_fpsText", &Fps::_fpsText)};
    }

    // Counts one frame of the given real duration and redraws the label when the interval is over.
    void Tick(float unscaledDeltaTime, float timeScale);

protected:
    void Start() override;
    void Update() override;

private:
    float _updateInterval = 0.5f;
    float _accum = 0.0f;
    int _frames = 0;
    float _timeLeft = 0.0f;
    Engine::Ref<Engine::RichText> _fpsText;
};

}  // namespace Plugins::GeneralTools::Scripts::UI
