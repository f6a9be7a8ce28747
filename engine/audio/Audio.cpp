/*
 * Holds the one device the program plays through, in a static that is filled with a recorder on
 * first use. Install and Reset never leave it empty, so Current dereferences it without a check.
 * Both replace the shared pointer, so a reference taken from Current lasts only while somebody
 * still owns that device.
 */
#include "engine/audio/Audio.h"

#include "engine/core/EngineLoop.h"

namespace Engine {

void RecordingAudio::PlayOneShot(const AudioClip& clip, float volume, float pitch) {
    _oneShots.push_back({clip.Name(), volume, pitch});
}

void RecordingAudio::PlayMusic(const AudioClip& clip, bool loop) {
    _music = clip.Name();
    _musicLoops = loop;
    ++_musicStarts;
}

void RecordingAudio::StopMusic() {
    _music.clear();
    _musicLoops = false;
}

// Assigning over itself also resets the mute flag and the start count, while pointers from
// Audio::Recording stay valid.
void RecordingAudio::Clear() {
    *this = RecordingAudio();
}

namespace {

std::shared_ptr<IAudioDevice>& Slot() {
    static std::shared_ptr<IAudioDevice> device = std::make_shared<RecordingAudio>();
    return device;
}

}  // namespace

IAudioDevice& Audio::Current() {
    return *Slot();
}

void Audio::Install(std::shared_ptr<IAudioDevice> device) {
    Slot() = device ? std::move(device) : std::make_shared<RecordingAudio>();
}

RecordingAudio* Audio::Recording() {
    return dynamic_cast<RecordingAudio*>(Slot().get());
}

void Audio::Reset() {
    Slot() = std::make_shared<RecordingAudio>();
}

namespace {
// A fresh recorder: what one run played is not seen by the next.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { Audio::Reset(); }, EngineLoop::ResetOrder::SYSTEMS);
}  // namespace

}  // namespace Engine
