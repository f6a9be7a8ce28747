#pragma once

#include "engine/core/EnumNames.h"

namespace Engine {

enum class HapticPulse { Light = 0, Medium = 1, Heavy = 2 };
FRONTIER_ENUM(HapticPulse, {HapticPulse::Light, "Light"}, {HapticPulse::Medium, "Medium"},
              {HapticPulse::Heavy, "Heavy"})

// Haptic feedback. Callers test the player's vibration setting before asking for a pulse.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Pulse(HapticPulse pulse) = 0;
};

}  // namespace Engine
