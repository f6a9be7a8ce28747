/*
 * Keeps RGBA images in CPU memory and moves them to and from PNG files through stb_image. Each
 * texture takes a unique id when it is built, and its version goes up with every successful write
 * through SetPixel or Fill. A cache keyed by id can therefore compare versions to tell whether its
 * copy is stale.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Ids start at 1 and are not handed out twice, so a new texture cannot be mistaken for a destroyed
// one that had the same address.
uint64_t NextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Clamps before scaling, so 1.5 gives 255 and 0.2 gives 51.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Sizes below 1 become 1, so the clamps in GetPixel and Alpha have a valid range. The pixels start
// as transparent black.
Texture::Texture(std::string name, int width, int height)
    : _name(std::move(name)),
      _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0),
      _id(NextTextureId()) {}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& path, std::string name) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_set_flip_vertically_on_load(1);
    // The final 4 forces RGBA whatever the file holds, so the data has exactly the size of
    // _pixels.
    stbi_uc* data = stbi_load(path.string().c_str(), &width, &height, &channels, 4);
    if (data == nullptr) {
        Log::Error("Cannot read the image {0}: {1}", path.string(), stbi_failure_reason());
        return nullptr;
    }
    auto texture =
        std::make_shared<Texture>(name.empty() ? path.stem().string() : std::move(name), width, height);
    std::memcpy(texture->_pixels.data(), data, texture->_pixels.size());
    stbi_image_free(data);
    return texture;
}

bool Texture::SavePng(const std::filesystem::path& path) const {
    stbi_flip_vertically_on_write(1);
    if (stbi_write_png(path.string().c_str(), _width, _height, 4, _pixels.data(), _width * 4) == 0) {
        Log::Error("Cannot write the image {0}", path.string());
        return false;
    }
    return true;
}

Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    // With width 4, the pixel (2, 1) starts at byte (1 * 4 + 2) * 4 = 24.
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

uint8_t Texture::Alpha(int x, int y) const {
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    return _pixels[(static_cast<size_t>(y) * _width + x) * 4 + 3];
}

void Texture::SetPixel(int x, int y, const Color& color) {
    // Reads clamp to the edge, but a write outside the image is dropped and leaves the version
    // alone.
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
    ++_version;
}

void Texture::Fill(const Color& color) {
    const uint8_t bytes[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (size_t i = 0; i < _pixels.size(); i += 4) {
        std::memcpy(&_pixels[i], bytes, 4);
    }
    ++_version;
}

}  // namespace Engine
