/*
 * Generated images are written to the temp folder, decoded through PngStream and compared pixel
 * for pixel with what Texture::LoadPng reads from the same file. Further cases feed the stream
 * foreign, truncated and scrambled files and check both the returned result and the errors logged.
 * The last test applies the same comparison to sprite sheets, which load in numbered parts while a
 * sprite may be asked for before the parts are finished. PatternImage and the byte helpers supply
 * the input, and the sprite fixture resets the engine loop around its test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/render/PngStream.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"

namespace {

namespace fs = std::filesystem;
using Engine::PngStream;
using Engine::Texture;

fs::path TempImage(const std::string& name) {
    return fs::temp_directory_path() / ("frontier-png-stream-" + name + ".png");
}

// An image whose rows make the writer pick different row filters: flat runs, gradients and noise, with
// transparent and half-transparent pixels.
std::shared_ptr<Texture> PatternImage(int width, int height) {
    auto image = std::make_shared<Texture>("pattern", width, height);
    uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps by definition, so the sequence is the same on each run and
            // platform. The byte is taken from bits 16 to 23 because the low bits of such a
            // generator repeat after a short period.
            noise = noise * 1103515245u + 12345u;
            const uint8_t random = static_cast<uint8_t>(noise >> 16);
            // The cast comes before the multiplication so the offset is computed in size_t. Four
            // bytes per pixel: in a 7-wide image, x 2 of row 1 starts at byte (7 + 2) * 4 = 36.
            uint8_t* pixel = &image->Pixels()[(static_cast<size_t>(y) * width + x) * 4];
            const int band = y % 4;
            pixel[0] = band == 0 ? 200 : static_cast<uint8_t>(x * 7 + y);
            pixel[1] = band == 1 ? random : static_cast<uint8_t>(y * 3);
            pixel[2] = band == 2 ? static_cast<uint8_t>(x ^ y) : random;
            // Even columns get alpha 128 and odd ones 255, except in each fourth row, which is
            // fully transparent but still carries colour. The decoder has to preserve that hidden
            // colour too, since whole pixel buffers are compared.
            pixel[3] = band == 3 ? 0 : static_cast<uint8_t>(128 + (x % 2) * 127);
        }
    }
    return image;
}

std::vector<char> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<char>& bytes) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a test opens it for reading.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct BandCase {
    const char* Name;
    int Width;
    int Height;
    int Band;  // rows decoded per call
};

class PngStreamTest : public ::testing::TestWithParam<BandCase> {};

// Read in bands, the image is the one the whole-image reader gives, rows bottom-up included.
TEST_P(PngStreamTest, DecodesInBandsWhatTheWholeImageReaderReads) {
    // The case name also names the temp file, so two cases with the same name would write to the
    // same path.
    const BandCase& c = GetParam();
    const fs::path path = TempImage(c.Name);
    ASSERT_TRUE(PatternImage(c.Width, c.Height)->SavePng(path));
    const auto whole = Texture::LoadPng(path);
    ASSERT_TRUE(whole);
    auto stream = PngStream::Open(path, "streamed");
    ASSERT_TRUE(stream);
    // The size is available right after opening, before a single row has been decoded.
    EXPECT_EQ(stream->Image()->Width(), c.Width);
    EXPECT_EQ(stream->Image()->Height(), c.Height);
    // DecodeUpTo takes a running total, not a number of further rows. With 5 rows and a band of 2
    // the targets are 2, 4 and 6, so the last one may pass the height. The assertion leaves the
    // test on failure; otherwise a stream that never gets done would loop forever.
    for (int rows = c.Band; !stream->Done(); rows += c.Band) {
        ASSERT_TRUE(stream->DecodeUpTo(rows));
    }
    EXPECT_EQ(stream->Image()->Pixels(), whole->Pixels());
    fs::remove(path);
}

// The cases cover the smallest image, a height that the band does not divide, single-row calls,
// and one call asking for 1000 rows of a 33-row image.
INSTANTIATE_TEST_SUITE_P(Images, PngStreamTest,
                         ::testing::Values(BandCase{"single_pixel", 1, 1, 1}, BandCase{"odd_rows", 7, 5, 2},
                                           BandCase{"row_by_row", 64, 33, 1},
                                           BandCase{"all_at_once", 64, 33, 1000}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PngStreamFailures, ReportsDamagedImagesAndLeavesOtherFilesToTheWholeImageReader) {
    const fs::path good = TempImage("good");
    ASSERT_TRUE(PatternImage(32, 32)->SavePng(good));
    const std::vector<char> bytes = ReadBytes(good);

    const fs::path notPng = TempImage("not-png");
    WriteBytes(notPng, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    {
        // Each block has its own capture, so errors from one damaged file are not counted against
        // the next.
        Engine::LogCapture log;
        // A file without the PNG signature is turned down without an error, which leaves the
        // caller free to try another reader.
        EXPECT_FALSE(PngStream::Open(notPng, "x"));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    }

    const fs::path cut = TempImage("cut");
    WriteBytes(
        cut, std::vector<char>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2)));
    {
        Engine::LogCapture log;
        // Half a file still begins with a valid signature and header, yet the cut is reported on
        // opening, before decoding is attempted.
        EXPECT_FALSE(PngStream::Open(cut, "x"));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The image " + cut.string() + " is cut short"));
    }

    // Scrambled compressed data past the header: the decoder stops with an error instead of making up rows.
    const fs::path scrambled = TempImage("scrambled");
    std::vector<char> damaged = bytes;
    // The PNG signature and header chunk fill the first 33 bytes and the closing chunk the last
    // 12. Leaving 60 bytes at the front and 20 at the back keeps the file's frame intact, so Open
    // succeeds and the damage shows up in decoding.
    for (size_t i = 60; i < damaged.size() - 20; ++i) {
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    }
    WriteBytes(scrambled, damaged);
    {
        Engine::LogCapture log;
        auto stream = PngStream::Open(scrambled, "x");
        ASSERT_TRUE(stream);
        EXPECT_FALSE(stream->DecodeUpTo(stream->Height()));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The image " + scrambled.string() + " is damaged"));
        // A second call does not loop or log again.
        EXPECT_FALSE(stream->DecodeUpTo(stream->Height()));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    }
    for (const auto& path : {good, notPng, cut, scrambled}) {
        fs::remove(path);
    }
}

// The loop is reset both before and after, so neither an earlier test's state nor this one's leaks
// across.
class SpriteLoadingTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::EngineLoop::Reset(); }
    void TearDown() override { Engine::EngineLoop::Reset(); }

    // The finished sprite sheet, read whole.
    static std::shared_ptr<Texture> WholeSheet(const std::shared_ptr<Engine::Sprite>& sprite) {
        const auto path = Engine::Resources::Locate(sprite->Texture->Name(), ".png");
        // A sheet that cannot be located gives null, which the caller's assertion reports instead
        // of comparing against nothing.
        return path ? Texture::LoadPng(*path) : nullptr;
    }
};

// The start-up reads the sheets in parts; a sprite asked for between the parts comes whole all the same.
TEST_F(SpriteLoadingTest, SheetsReadInPartsOrAskedForHalfwayAreWhole) {
    // With 4, all parts have run before the sprite is requested; with 1, just part 0 has, and Get
    // must deliver the complete sheet itself.
    for (const int partsBeforeAsking : {4, 1}) {
        Engine::Sprites::Reset();
        for (int part = 0; part < partsBeforeAsking; ++part) {
            Engine::Sprites::LoadPart(part, 4);
        }
        const auto panel = Engine::Sprites::Get("panel");
        ASSERT_TRUE(panel && panel->Texture) << partsBeforeAsking;
        const auto whole = WholeSheet(panel);
        ASSERT_TRUE(whole);
        EXPECT_EQ(panel->Texture->Pixels(), whole->Pixels())
            << "after " << partsBeforeAsking << " of 4 parts";
        // The parts left over change nothing.
        const auto version = panel->Texture->Version();
        // After one part, this runs parts 1 to 3 on a sheet that Get has already completed. An
        // unchanged version shows they did not touch the texture again. In the round with 4 the
        // loop has nothing left to run.
        for (int part = partsBeforeAsking; part < 4; ++part) {
            Engine::Sprites::LoadPart(part, 4);
        }
        EXPECT_EQ(panel->Texture->Version(), version);
    }
}

}  // namespace
