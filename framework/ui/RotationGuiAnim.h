#pragma once

#include <tuple>

#include "framework/ui/CustomGuiAnim.h"

namespace Plugins::GeneralTools::Scripts::UI {

// Spins the target in from an angle about the screen axis. Closing has no motion.
class RotationGuiAnim : public CustomGuiAnim {
public:
    void PlayOpenAnim(Callback callback) override;
    CustomGuiAnim& SetDelay(float delay) override;

    static constexpr auto Fields() {
        return std::tuple_cat(
            CustomGuiAnim::Fields(),
            std::tuple{Engine::Field("_outOffScreenRotation", &RotationGuiAnim::_outOffScreenRotation),
                       Engine::Field("_delay", &RotationGuiAnim::_delay)});
    }

private:
    // Degrees about the screen axis at the start of the opening.
    float _outOffScreenRotation = 0.0f;
    // Seconds before the opening spin starts.
    float _delay = 0.0f;
};

}  // namespace Plugins::GeneralTools::Scripts::UI
