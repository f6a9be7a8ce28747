#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Engine {

// The finished clips by name: "<name>" is the asset "Sounds/<name>.wav", read on first use and kept. A name
// without a readable file gives null (logged once).
class AudioClips {
public:
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    // Forgets the loaded clips; for tests (run from EngineLoop::Reset).
    static void Reset();
};

}  // namespace Engine
