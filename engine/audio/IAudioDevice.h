#pragma once

#include "engine/audio/AudioClip.h"

namespace Engine {

// Where sound goes: the speakers in the window, a recorder in tests and headless runs. One looping music
// track at a time and any number of overlapping one-shots.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // A one-shot at a volume (0 to 1) and pitch (1 plays the clip as it is), over earlier ones.
    virtual void PlayOneShot(const AudioClip& clip, float volume, float pitch) = 0;
    // The music track from its start, replacing the one playing.
    virtual void PlayMusic(const AudioClip& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    // A muted track keeps its place and plays silently.
    virtual void SetMusicMuted(bool muted) = 0;
};

}  // namespace Engine
