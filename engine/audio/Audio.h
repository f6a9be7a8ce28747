#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace Engine {

// A device that plays nothing and keeps what it was asked to play: the device of headless runs, and what
// tests assert on.
class RecordingAudio final : public IAudioDevice {
public:
    struct OneShot {
        std::string Clip;
        float Volume = 1.0f;
        float Pitch = 1.0f;
    };

    void PlayOneShot(const AudioClip& clip, float volume, float pitch) override;
    void PlayMusic(const AudioClip& clip, bool loop) override;
    void StopMusic() override;
    void SetMusicMuted(bool muted) override { _musicMuted = muted; }

    const std::vector<OneShot>& OneShots() const { return _oneShots; }
    // The music track playing ("" when none), whether it loops and is muted, and how often a track was
    // started from its beginning.
    const std::string& Music() const { return _music; }
    bool MusicLoops() const { return _musicLoops; }
    bool MusicMuted() const { return _musicMuted; }
    int MusicStarts() const { return _musicStarts; }
    void Clear();

private:
    std::vector<OneShot> _oneShots;
    std::string _music;
    bool _musicLoops = false;
    bool _musicMuted = false;
    int _musicStarts = 0;
};

// The device the game plays through; a RecordingAudio unless another was installed (the window installs
// the speakers).
class Audio {
public:
    static IAudioDevice& Current();
    // Null puts a fresh RecordingAudio in.
    static void Install(std::shared_ptr<IAudioDevice> device);
    // The installed device when it is a recorder, else null.
    static RecordingAudio* Recording();
    // Back to a fresh RecordingAudio; for tests (run from EngineLoop::Reset).
    static void Reset();
};

}  // namespace Engine
