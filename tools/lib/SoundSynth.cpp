/*
 * Turns a JSON list of tones into one clip of 16-bit samples. Synthesise reads the whole list
 * first, because the latest tone end gives the default length of the mix buffer. AddTone then sums
 * the tones into that shared buffer, scaling the waveform by volume and envelope. Clamping waits
 * until the sum is complete, so overlapping tones may pass full scale in between.
 */
#include "tools/lib/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace Frontier::Tools {
namespace {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Times are in seconds. ParseTone falls back on the Volume, Attack and Release set here; From and
// Duration must be in the JSON.
struct Tone {
    Wave Shape = Wave::Sine;
    double From = 440.0;
    double To = 440.0;
    double Start = 0.0;
    double Duration = 0.1;
    double Volume = 0.5;
    double Attack = 0.005;
    double Release = 0.02;
};

Wave ParseWave(const std::string& name, const std::string& sound) {
    if (name == "sine") {
        return Wave::Sine;
    }
    if (name == "square") {
        return Wave::Square;
    }
    if (name == "triangle") {
        return Wave::Triangle;
    }
    if (name == "saw") {
        return Wave::Saw;
    }
    if (name == "noise") {
        return Wave::Noise;
    }
    throw std::runtime_error("sound " + sound + ": unknown wave \"" + name + "\"");
}

Tone ParseTone(const nlohmann::json& json, const std::string& sound) {
    Tone tone;
    tone.Shape = ParseWave(json.value("wave", std::string("sine")), sound);
    tone.From = json.at("from").get<double>();
    tone.To = json.value("to", tone.From);
    tone.Start = json.value("start", 0.0);
    tone.Duration = json.at("duration").get<double>();
    tone.Volume = json.value("volume", tone.Volume);
    tone.Attack = json.value("attack", tone.Attack);
    tone.Release = json.value("release", tone.Release);
    // A negative start must be stopped here: AddTone casts Start * sampleRate to an unsigned
    // sample index.
    if (!(tone.Duration > 0.0) || tone.Start < 0.0 || tone.From <= 0.0 || tone.To <= 0.0) {
        throw std::runtime_error("sound " + sound + ": a tone needs a positive duration and frequencies");
    }
    return tone;
}

// One period of the wave at phase p in [0, 1); noise comes from a fixed sequence, so builds repeat.
double WaveAt(Wave shape, double phase, std::uint32_t& noise) {
    switch (shape) {
        case Wave::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle:
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Wave::Saw:
            return 2.0 * phase - 1.0;
        case Wave::Noise:
            // The sequence relies on unsigned wrap-around. The top 24 bits divided by 2^23 lie in
            // [0, 2), so the result lies in [-1, 1).
            noise = noise * 1664525u + 1013904223u;
            return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
        case Wave::Sine:
        default:
            return std::sin(2.0 * std::numbers::pi * phase);
    }
}

// Takes the lower of the two ramps, so a tone shorter than attack plus release peaks below 1. With
// Duration 0.1 and Release 0.02, t = 0.09 leaves 0.01 and gives a gain of 0.5.
double Envelope(const Tone& tone, double t) {
    double gain = 1.0;
    if (tone.Attack > 0.0 && t < tone.Attack) {
        gain = t / tone.Attack;
    }
    const double left = tone.Duration - t;
    if (tone.Release > 0.0 && left < tone.Release) {
        gain = std::min(gain, left / tone.Release);
    }
    return std::max(gain, 0.0);
}

void AddTone(std::vector<double>& mix, const Tone& tone, int sampleRate) {
    const auto first = static_cast<std::size_t>(tone.Start * sampleRate);
    const auto count = static_cast<std::size_t>(tone.Duration * sampleRate);
    double phase = 0.0;
    std::uint32_t noise = 12345u;
    // The second condition cuts a tone at the end of the buffer when the description's own length
    // is shorter than the tones.
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double frequency = tone.From + (tone.To - tone.From) * (t / tone.Duration);
        mix[first + i] += WaveAt(tone.Shape, phase, noise) * tone.Volume * Envelope(tone, t);
        // The phase is accumulated step by step, since the frequency changes during a glide and
        // each sample must continue where the last one stopped. The wrap at 1 keeps it in the
        // range WaveAt expects.
        phase = std::fmod(phase + frequency / sampleRate, 1.0);
    }
}

}  // namespace

Engine::AudioClip SoundSynth::Synthesise(const nlohmann::json& description, int sampleRate) {
    const std::string name = description.at("name").get<std::string>();
    std::vector<Tone> tones;
    double end = 0.0;
    for (const auto& json : description.at("tones")) {
        tones.push_back(ParseTone(json, name));
        end = std::max(end, tones.back().Start + tones.back().Duration);
    }
    const double length = description.value("length", end);
    // An empty tone list without a length field leaves end at 0 and fails here; with a positive
    // length it gives silence.
    if (!(length > 0.0)) {
        throw std::runtime_error("sound " + name + " has no length");
    }
    std::vector<double> mix(static_cast<std::size_t>(length * sampleRate), 0.0);
    for (const Tone& tone : tones) {
        AddTone(mix, tone, sampleRate);
    }
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (const double value : mix) {
        samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0)));
    }
    return Engine::AudioClip(name, std::move(samples), sampleRate);
}

}  // namespace Frontier::Tools
