/*
 * Checks audio clips, the sources that play them and the devices they play on. Clips are generated
 * in memory or fetched by name, sources pass them on to a recording device that notes what it was
 * asked to play, and the last test drives the real mixer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudio.h"

namespace Engine {
namespace {

// The samples climb by 100 from -1000, so each value reveals its index: sample 20 is 1000. Values
// fit 16 bits up to a count of 338.
AudioClip Ramp(const char* name, int count) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < count; ++i) {
        samples.push_back(static_cast<std::int16_t>(i * 100 - 1000));
    }
    return AudioClip(name, samples, 8000);
}

TEST(AudioClipTest, WavFilesReadBackTheSamplesAndRate) {
    const AudioClip clip = Ramp("Ramp", 50);
    const auto read = AudioClip::FromWav("Ramp", clip.ToWav());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Samples(), clip.Samples());
    EXPECT_EQ(read->SampleRate(), 8000);
    EXPECT_FLOAT_EQ(read->Length(), 50.0f / 8000.0f);
}

TEST(AudioClipTest, BytesThatAreNotA16BitPcmWavAreRefused) {
    std::vector<std::uint8_t> wav = Ramp("Ramp", 10).ToWav();
    std::vector<std::uint8_t> truncated(wav.begin(), wav.begin() + 50);  // the data chunk claims more
    std::vector<std::uint8_t> eightBit = wav;
    // In the standard WAV header, byte 34 is the low byte of the bits per sample, so this claims 8
    // instead of 16.
    eightBit[34] = 8;
    std::vector<std::uint8_t> notRiff = wav;
    // Spoils the first letter of the "RIFF" mark that opens the file.
    notRiff[0] = 'X';
    for (const auto& bytes : {truncated, eightBit, notRiff, std::vector<std::uint8_t>{}}) {
        EXPECT_FALSE(AudioClip::FromWav("Bad", bytes).has_value());
    }
}

TEST(AudioClipTest, AHigherPitchPlaysTheClipFaster) {
    const AudioClip clip = Ramp("Ramp", 100);
    const AudioClip faster = clip.Resampled(2.0f);
    // At double pitch every second sample is used: 100 become 50, and sample 10 is the former
    // sample 20.
    ASSERT_EQ(faster.Samples().size(), 50u);
    EXPECT_EQ(faster.Samples()[10], clip.Samples()[20]);
    EXPECT_EQ(clip.Resampled(1.0f).Samples(), clip.Samples());
    // A pitch of 0 would give no usable length, so the clip comes back unchanged.
    EXPECT_EQ(clip.Resampled(0.0f).Samples(), clip.Samples());
}

TEST(AudioSourceTest, OneShotsReachTheDeviceUnlessTheSourceIsMuted) {
    AudioSource source;
    source.SetPitch(1.5f);
    source.SetVolume(0.5f);
    source.PlayOneShot(Ramp("Click", 10), 0.8f);
    // Muting affects later one-shots; the click already sent stays recorded.
    source.SetMute(true);
    source.PlayOneShot(Ramp("Muted", 10));
    const auto& shots = Audio::Recording()->OneShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].Clip, "Click");
    // The source's volume times that of the shot: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(shots[0].Volume, 0.4f);
    EXPECT_FLOAT_EQ(shots[0].Pitch, 1.5f);
}

TEST(AudioSourceTest, MusicStartsFromItsBeginningAndAMutedTrackKeepsPlaying) {
    AudioSource music;
    music.Play(Ramp("Theme", 10));
    music.SetMute(true);
    // Playing the same track again counts as a second start and does not lift the mute.
    music.Play(Ramp("Theme", 10));
    RecordingAudio& device = *Audio::Recording();
    EXPECT_EQ(device.Music(), "Theme");
    EXPECT_TRUE(device.MusicLoops());
    EXPECT_TRUE(device.MusicMuted());
    EXPECT_EQ(device.MusicStarts(), 2);
    music.SetMute(false);
    EXPECT_FALSE(device.MusicMuted());
    music.Stop();
    EXPECT_EQ(device.Music(), "");
}

TEST(AudioClipsTest, TheFinishedSoundsAreFoundByNameAndAMissingOneIsNull) {
    const auto click = AudioClips::Get("ButtonClick");
    ASSERT_NE(click, nullptr);
    EXPECT_FALSE(click->Empty());
    // The same pointer comes back, so a clip is kept after its first use.
    EXPECT_EQ(AudioClips::Get("ButtonClick"), click);
    EXPECT_EQ(AudioClips::Get("NoSuchSound"), nullptr);
    EXPECT_EQ(AudioClips::Get("../GameBalance"), nullptr);
}

// The speakers' device through SDL_mixer, on the dummy audio driver of the test run: it opens, takes
// one-shots at any pitch and a looping track, and closes.
TEST(MixerAudioTest, TheMixerOpensPlaysAndCloses) {
    auto mixer = MixerAudio::Open();
    ASSERT_NE(mixer, nullptr);
    const auto click = AudioClips::Get("ButtonClick");
    const auto theme = AudioClips::Get("MainTheme");
    ASSERT_NE(click, nullptr);
    ASSERT_NE(theme, nullptr);
    // Covers the clip's own pitch, a higher one and a lower one.
    for (const float pitch : {1.0f, 1.25f, 0.5f}) {
        mixer->PlayOneShot(*click, 0.8f, pitch);
    }
    mixer->PlayMusic(*theme, true);
    mixer->SetMusicMuted(true);
    mixer->StopMusic();
    // The first mixer is closed before another is opened, which shows that closing leaves the
    // audio system ready for use again.
    mixer.reset();
    EXPECT_NE(MixerAudio::Open(), nullptr);
}

}  // namespace
}  // namespace Engine
