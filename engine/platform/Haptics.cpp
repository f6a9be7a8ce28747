#include "engine/platform/Haptics.h"

#include "engine/core/EngineLoop.h"

namespace Engine {
namespace {

std::shared_ptr<IHaptics>& Slot() {
    static std::shared_ptr<IHaptics> haptics = std::make_shared<RecordingHaptics>();
    return haptics;
}

}  // namespace

IHaptics& Haptics::Current() {
    return *Slot();
}

void Haptics::Install(std::shared_ptr<IHaptics> haptics) {
    Slot() = haptics ? std::move(haptics) : std::make_shared<RecordingHaptics>();
}

void Haptics::Reset() {
    Slot() = std::make_shared<RecordingHaptics>();
}

namespace {
// A fresh recorder: pulses of one run are not seen by the next.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { Haptics::Reset(); }, EngineLoop::ResetOrder::SYSTEMS);
}  // namespace

}  // namespace Engine
