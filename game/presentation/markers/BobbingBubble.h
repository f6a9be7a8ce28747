#pragma once

#include "framework/ui/BaseUIBehaviour.h"

namespace Game::Scripts {

// A marker over a station's head that bobs while shown: the bob starts at the first frame after it shows
// (when its owner has placed it) and stops, back at its resting height, when it is hidden or parked.
class BobbingBubble : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopBob();

    bool _bobDue = false;
    bool _bobbing = false;
    float _restingY = 0.0f;
};

}  // namespace Game::Scripts
