/*
 * Checks sound clips synthesised from JSON descriptions: where a tone lands among the samples, how
 * overlapping tones add up, and which descriptions are refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "tools/lib/SoundSynth.h"

namespace Frontier::Tools {
namespace {

TEST(SoundSynthTest, ToneIsPlacedAtItsStartAndLastsItsDuration) {
    const auto clip = SoundSynth::Synthesise(
        nlohmann::json::parse(R"({"name": "Beep", "tones": [{"from": 440, "start": 0.5, "duration": 0.5,
                                   "volume": 0.5, "attack": 0, "release": 0}]})"),
        1000);
    // The tone ends at 0.5 + 0.5 = 1 second, which at 1000 samples a second makes 1000 samples,
    // the first 500 silent.
    ASSERT_EQ(clip.Samples().size(), 1000u);
    EXPECT_EQ(clip.Name(), "Beep");
    const auto& samples = clip.Samples();
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + 500, [](auto s) { return s == 0; }));
    const auto loudest = *std::max_element(samples.begin() + 500, samples.end());
    // The tolerance allows for a wave whose peak falls between two samples.
    EXPECT_NEAR(loudest, 0.5 * 32767, 200);
}

TEST(SoundSynthTest, OverlappingTonesAreClippedAtFullScale) {
    const auto clip =
        SoundSynth::Synthesise(nlohmann::json::parse(R"({"name": "Loud", "length": 0.1, "tones": [
            {"wave": "square", "from": 50, "duration": 0.1, "volume": 0.8, "attack": 0, "release": 0},
            {"wave": "square", "from": 50, "duration": 0.1, "volume": 0.8, "attack": 0, "release": 0}]})"),
                               1000);
    // Two tones of 0.8 add up to 1.6 of full scale, so the sample must stop at the 16-bit maximum
    // and not wrap round.
    EXPECT_EQ(clip.Samples().front(), 32767);
}

TEST(SoundSynthTest, WrongDescriptionsAreRefused) {
    for (const char* text :
         {R"({"name": "A", "tones": [{"wave": "hum", "from": 1, "duration": 1}]})",
          R"({"name": "A", "tones": [{"from": 440, "duration": 0}]})",
          R"({"name": "A", "tones": [{"duration": 1}]})", R"({"name": "A", "tones": []})"}) {
        EXPECT_ANY_THROW(SoundSynth::Synthesise(nlohmann::json::parse(text))) << text;
    }
}

}  // namespace
}  // namespace Frontier::Tools
