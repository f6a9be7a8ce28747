#pragma once

#include <memory>
#include <vector>

#include "engine/platform/IHaptics.h"

namespace Engine {

// A desktop has no vibration motor: the game's haptics record the pulses they were asked for, which is what
// tests assert on.
class RecordingHaptics final : public IHaptics {
public:
    void Pulse(HapticPulse pulse) override { _pulses.push_back(pulse); }
    const std::vector<HapticPulse>& Pulses() const { return _pulses; }
    void Clear() { _pulses.clear(); }

private:
    std::vector<HapticPulse> _pulses;
};

// The haptics the game uses; a RecordingHaptics unless another was installed.
class Haptics {
public:
    static IHaptics& Current();
    static void Install(std::shared_ptr<IHaptics> haptics);
    // Back to a fresh RecordingHaptics; for tests.
    static void Reset();
};

}  // namespace Engine
