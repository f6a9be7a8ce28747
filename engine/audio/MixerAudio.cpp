/*
 * Plays clips through SDL_mixer. A clip is resampled to its pitch, written as WAV bytes in memory
 * and loaded as a chunk, which is cached by clip name and pitch step and then played on a channel.
 * Impl stands for the opened audio output: Open creates it only after every step that can fail,
 * and destroying it closes the output.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int MIXING_CHANNELS = 16;
constexpr int MUSIC_CHANNEL = 0;
// Pitches are cached in steps of a hundredth, so a caller varying pitch finely does not grow the cache
// without bound.
constexpr float PITCH_STEPS = 100.0f;

// Maps 0 to 1 onto the mixer's own range, with values outside clamped: 0.5 gives 64 of 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

struct MixerAudio::Impl {
    // Chunks stay until the device closes: a chunk may still be playing when it is asked for again.
    std::map<std::pair<std::string, int>, Mix_Chunk*> Chunks;
    bool MusicMuted = false;

    // The order matters: channels stop before their chunks are freed, and the chunks go before the
    // mixer and the audio system close.
    ~Impl() {
        Mix_HaltChannel(-1);
        for (auto& [key, chunk] : Chunks) {
            Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* ChunkOf(const AudioClip& clip, float pitch) {
        // Pitch 1.234 becomes step 123 and is played at 1.23, so nearby pitches share a chunk. The
        // lower bound turns zero and negative pitches into step 1.
        const int step = static_cast<int>(std::lround(std::max(pitch, 0.01f) * PITCH_STEPS));
        // The name stands for the samples here, so different sounds need different names.
        const auto key = std::make_pair(clip.Name(), step);
        if (auto found = Chunks.find(key); found != Chunks.end()) {
            return found->second;
        }
        const auto wav = clip.Resampled(static_cast<float>(step) / PITCH_STEPS).ToWav();
        // The final 1 has the mixer close the stream. The WAV bytes need to live only through this
        // call, as the chunk keeps its own audio data.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (chunk == nullptr) {
            Log::Error("Cannot play the sound {0}: {1}", clip.Name(), Mix_GetError());
        }
        // A failed load is kept as null, so it is logged once and not tried again.
        Chunks.emplace(key, chunk);
        return chunk;
    }
};

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound: cannot start the audio system: {0}", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(OUTPUT_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_FRAMES) != 0) {
        Log::Warning("No sound: cannot open the audio output: {0}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(MIXING_CHANNELS);
    // Reserves channel 0 for music: playing on channel -1, meaning any free one, then passes over
    // it and leaves 15 for one-shots.
    Mix_ReserveChannels(1);
    return std::unique_ptr<MixerAudio>(new MixerAudio(std::make_unique<Impl>()));
}

MixerAudio::MixerAudio(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
MixerAudio::~MixerAudio() = default;

void MixerAudio::PlayOneShot(const AudioClip& clip, float volume, float pitch) {
    Mix_Chunk* chunk = _impl->ChunkOf(clip, pitch);
    if (chunk == nullptr) {
        return;
    }
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) {
        // The channel is known only once playing has begun, and it may still have the volume of an
        // earlier sound.
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void MixerAudio::PlayMusic(const AudioClip& clip, bool loop) {
    Mix_Chunk* chunk = _impl->ChunkOf(clip, 1.0f);
    // A clip that cannot be loaded leaves the current track playing.
    if (chunk == nullptr) {
        return;
    }
    Mix_HaltChannel(MUSIC_CHANNEL);
    // The remembered mute carries over to the new track.
    Mix_Volume(MUSIC_CHANNEL, _impl->MusicMuted ? 0 : MIX_MAX_VOLUME);
    Mix_PlayChannel(MUSIC_CHANNEL, chunk, loop ? -1 : 0);
}

void MixerAudio::StopMusic() {
    Mix_HaltChannel(MUSIC_CHANNEL);
}

void MixerAudio::SetMusicMuted(bool muted) {
    _impl->MusicMuted = muted;
    Mix_Volume(MUSIC_CHANNEL, muted ? 0 : MIX_MAX_VOLUME);
}

}  // namespace Engine
