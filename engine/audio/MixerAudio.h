#pragma once

#include <memory>

#include "engine/audio/IAudioDevice.h"

namespace Engine {

// The speakers, through SDL_mixer: the music on a channel of its own, one-shots on the others (a one-shot
// finding every channel busy is dropped). Pitch is played by resampling the clip.
class MixerAudio final : public IAudioDevice {
public:
    // The opened device, or null (logged) when there is no audio output; the game then plays silently.
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void PlayOneShot(const AudioClip& clip, float volume, float pitch) override;
    void PlayMusic(const AudioClip& clip, bool loop) override;
    void StopMusic() override;
    void SetMusicMuted(bool muted) override;

private:
    struct Impl;
    explicit MixerAudio(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
