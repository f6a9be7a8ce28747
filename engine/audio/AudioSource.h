#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

// A player of clips on the installed audio device (Audio::Current()). Play starts a clip from its beginning
// as the one music track (looping while Loop is set); PlayOneShot plays a clip once over whatever plays, at
// the source's volume times the given scale and at the source's pitch. A muted source plays its music
// silently and drops its one-shots.
class AudioSource {
public:
    void Play(const AudioClip& clip);
    void Stop();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);

    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool IsPlaying() const { return _playing; }

private:
    bool _mute = false;
    bool _loop = true;
    bool _playing = false;
    float _pitch = 1.0f;
    float _volume = 1.0f;
};

}  // namespace Engine
