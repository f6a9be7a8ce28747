#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A short sound in memory: 16-bit mono samples at a sample rate. Clips are read from and written to WAV
// files (the asset build writes them, the game reads them).
class AudioClip {
public:
    static constexpr int DEFAULT_SAMPLE_RATE = 22050;

    AudioClip() = default;
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate = DEFAULT_SAMPLE_RATE);

    const std::string& Name() const { return _name; }
    const std::vector<std::int16_t>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    float Length() const;
    bool Empty() const { return _samples.empty(); }

    // The clip as a 16-bit mono PCM WAV file.
    std::vector<std::uint8_t> ToWav() const;
    // A clip read from WAV bytes (16-bit PCM, mono or stereo, which is mixed down); nothing when the bytes
    // are not such a file.
    static std::optional<AudioClip> FromWav(std::string name, const std::vector<std::uint8_t>& bytes);
    // The clip played faster (pitch above 1) or slower: resampled so that it keeps its sample rate.
    AudioClip Resampled(float pitch) const;

private:
    std::string _name;
    std::vector<std::int16_t> _samples;
    int _sampleRate = DEFAULT_SAMPLE_RATE;
};

}  // namespace Engine
