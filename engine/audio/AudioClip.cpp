/*
 * Converts clips to and from WAV bytes and changes their pitch by resampling. Writing puts a fixed
 * header before the samples; reading walks the chunks, remembers the format it meets and turns the
 * first data chunk into a clip. Numbers are put together byte by byte, lowest first, so the byte
 * order of the machine does not matter. Resampling leaves the clip as it is and returns a new one.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Engine {
namespace {

constexpr int HEADER_SIZE = 44;
constexpr std::uint16_t PCM_FORMAT = 1;
constexpr std::uint16_t BITS_PER_SAMPLE = 16;

void PutU32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFFu));
    }
}

void PutU16(std::vector<std::uint8_t>& bytes, std::uint16_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutTag(std::vector<std::uint8_t>& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

// Does not check the range: the caller makes sure that four bytes exist from this position.
std::uint32_t GetU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::uint16_t GetU16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

bool TagAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag) {
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

struct Format {
    std::uint16_t Channels = 0;
    std::uint32_t SampleRate = 0;
    bool Valid = false;
};

// The channel count and rate of a "fmt " chunk of 16-bit PCM; invalid for anything else.
Format ReadFormat(const std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t size) {
    Format format;
    // The size is tested first because the last field read here ends at byte 16; a shorter chunk
    // could lead past the end of the bytes.
    if (size < 16 || GetU16(bytes, at) != PCM_FORMAT || GetU16(bytes, at + 14) != BITS_PER_SAMPLE) {
        return format;
    }
    format.Channels = GetU16(bytes, at + 2);
    format.SampleRate = GetU32(bytes, at + 4);
    format.Valid = (format.Channels == 1 || format.Channels == 2) && format.SampleRate > 0;
    return format;
}

std::vector<std::int16_t> ReadSamples(const std::vector<std::uint8_t>& bytes, std::size_t at,
                                      std::uint32_t size, int channels) {
    // A frame is one 16-bit sample for each channel, and an incomplete last frame is left out: 10
    // bytes of stereo give 10 / 4 = 2 frames. The channel count must not be zero, which FromWav
    // ensures by accepting only a valid format.
    const std::size_t frames = size / (2u * static_cast<std::size_t>(channels));
    std::vector<std::int16_t> samples;
    samples.reserve(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        int sum = 0;
        for (int channel = 0; channel < channels; ++channel) {
            // The cast brings the sign back (0xFFFF becomes -1), and the int sum has room for two
            // full samples, 32767 + 32767, before it is averaged.
            sum += static_cast<std::int16_t>(GetU16(bytes, at + (frame * channels + channel) * 2));
        }
        samples.push_back(static_cast<std::int16_t>(sum / channels));
    }
    return samples;
}

}  // namespace

// A rate below 1 is raised to 1, so Length never divides by zero.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(std::max(sampleRate, 1)) {}

float AudioClip::Length() const {
    return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate);
}

std::vector<std::uint8_t> AudioClip::ToWav() const {
    const auto dataSize = static_cast<std::uint32_t>(_samples.size() * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(HEADER_SIZE + dataSize);
    PutTag(bytes, "RIFF");
    // The RIFF size leaves out the tag and the size field themselves, 8 of the 44 header bytes. A
    // clip of 100 samples has 200 data bytes, so 236 is written and the file is 244 bytes long.
    PutU32(bytes, 36 + dataSize);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, PCM_FORMAT);
    PutU16(bytes, 1);
    PutU32(bytes, static_cast<std::uint32_t>(_sampleRate));
    // Bytes per second, at two bytes for each mono sample: 22050 becomes 44100. The 2 that follows
    // is the size of one frame.
    PutU32(bytes, static_cast<std::uint32_t>(_sampleRate) * 2);
    PutU16(bytes, 2);
    PutU16(bytes, BITS_PER_SAMPLE);
    PutTag(bytes, "data");
    PutU32(bytes, dataSize);
    for (const std::int16_t sample : _samples) {
        PutU16(bytes, static_cast<std::uint16_t>(sample));
    }
    return bytes;
}

std::optional<AudioClip> AudioClip::FromWav(std::string name, const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 12 || !TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    Format format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = GetU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compares with the bytes that are left, which cannot go below zero because the loop has
        // checked the chunk header. A chunk claiming more than that makes the whole file invalid.
        if (size > bytes.size() - body) {
            return std::nullopt;
        }
        if (TagAt(bytes, at, "fmt ")) {
            format = ReadFormat(bytes, body, size);
        } else if (TagAt(bytes, at, "data")) {
            // The samples cannot be read without the channel count, so the format chunk has to
            // come before the data.
            if (!format.Valid) {
                return std::nullopt;
            }
            return AudioClip(std::move(name), ReadSamples(bytes, body, size, format.Channels),
                             static_cast<int>(format.SampleRate));
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte: a body at 20
        // with size 5 puts the next chunk at 26.
        at = body + size + (size & 1u);
    }
    return std::nullopt;
}

AudioClip AudioClip::Resampled(float pitch) const {
    // Written as a negation so that NaN is caught together with zero and negative pitches; these
    // return an unchanged copy.
    if (!(pitch > 0.0f) || std::abs(pitch - 1.0f) < 1e-3f || _samples.empty()) {
        return *this;
    }
    // Pitch 2 turns 1000 samples into 500. Each new sample is read at its index times the pitch
    // and blended from its two neighbours: at pitch 1.5, sample 1 reads position 1.5, halfway
    // between samples 1 and 2.
    const auto count = static_cast<std::size_t>(static_cast<double>(_samples.size()) / pitch);
    std::vector<std::int16_t> samples;
    samples.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double source = static_cast<double>(i) * pitch;
        const auto index = static_cast<std::size_t>(source);
        const double t = source - static_cast<double>(index);
        const double a = _samples[std::min(index, _samples.size() - 1)];
        // The last positions have no right neighbour, so the last sample is used again: 4 samples
        // at pitch 0.5 end at position 3.5, and index 4 becomes 3.
        const double b = _samples[std::min(index + 1, _samples.size() - 1)];
        samples.push_back(static_cast<std::int16_t>(std::lround(a + (b - a) * t)));
    }
    return AudioClip(_name, std::move(samples), _sampleRate);
}

}  // namespace Engine
