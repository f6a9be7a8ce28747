#include "engine/platform/Haptics.h"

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

}  // namespace Engine
