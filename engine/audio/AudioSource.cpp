/*
 * Passes playback on to the device current at each call, adding the source's own settings. The
 * playing flag means Play was called without a later Stop, and it decides whether Stop and SetMute
 * reach the shared music track.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace Engine {

void AudioSource::Play(const AudioClip& clip) {
    IAudioDevice& device = Audio::Current();
    // Set before the track starts, so a muted source is not heard even briefly.
    device.SetMusicMuted(_mute);
    device.PlayMusic(clip, _loop);
    _playing = true;
}

void AudioSource::Stop() {
    if (_playing) {
        Audio::Current().StopMusic();
        _playing = false;
    }
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (_mute || clip.Empty()) {
        return;
    }
    Audio::Current().PlayOneShot(clip, _volume * volumeScale, _pitch);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    if (_playing) {
        Audio::Current().SetMusicMuted(mute);
    }
}

}  // namespace Engine
