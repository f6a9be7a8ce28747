#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Frontier::Tools {

// Synthesises the game's short sounds from their descriptions (data/sounds/*.json): a sound is a list of
// tones, each a waveform ("sine", "square", "triangle", "saw" or "noise") gliding from one frequency to
// another, placed at a start time with a duration, a volume and a linear attack and release. Tones overlap
// by adding; the sum is clipped to full scale.
class SoundSynth {
public:
    // The clip of one description ({"name", "tones": [...]}, optional "length" in seconds, else the end of
    // the last tone). Throws std::runtime_error naming the sound on a missing or wrong field.
    static Engine::AudioClip Synthesise(const nlohmann::json& description,
                                        int sampleRate = Engine::AudioClip::DEFAULT_SAMPLE_RATE);
};

}  // namespace Frontier::Tools
