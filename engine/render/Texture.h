#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

// An RGBA image with 8 bits per channel, rows bottom-up (row 0 is the bottom, as screen pixels are). The
// pixels stay on the CPU side, so a readable texture can answer GetPixel (the transparent-pixel test);
// the GL backend uploads it again whenever Version changes.
class Texture {
public:
    Texture(std::string name, int width, int height);

    // Reads a PNG file; null (with an error log) when it cannot be read.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& path, std::string name = {});
    // Writes the texture as a PNG; false (with an error log) on failure.
    bool SavePng(const std::filesystem::path& path) const;

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Whether game code may read the pixels (textures made from sprite sheets are; render targets are not).
    bool IsReadable() const { return _readable; }
    void SetReadable(bool readable) { _readable = readable; }

    // The pixel at column x, row y (clamped to the image).
    Color GetPixel(int x, int y) const;
    uint8_t Alpha(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void Fill(const Color& color);

    std::vector<uint8_t>& Pixels() { return _pixels; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    // Call after changing Pixels() directly.
    void MarkChanged() { ++_version; }

    uint64_t Id() const { return _id; }
    uint64_t Version() const { return _version; }

private:
    std::string _name;
    int _width;
    int _height;
    bool _readable = true;
    std::vector<uint8_t> _pixels;
    uint64_t _id;
    uint64_t _version = 1;
};

}  // namespace Engine
