#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

// A PNG image decoded a band of rows at a time into a texture (rows bottom-up, as Texture keeps them), so
// that a large sprite sheet can be read over several frames. Handles what the asset build writes: 8 bits
// per channel, RGBA or RGB, not interlaced. Open answers null for anything else, and Texture::LoadPng reads
// those whole.
class PngStream {
public:
    // Reads the file and its header; null (with an error log when the file is damaged) when the image
    // cannot be streamed.
    static std::unique_ptr<PngStream> Open(const std::filesystem::path& path, std::string name);

    ~PngStream();
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;

    // Decodes rows until `rows` rows (counted from the top of the image) are done, or the image is.
    // False, with an error log, when the data is damaged: the texture keeps the rows decoded so far.
    bool DecodeUpTo(int rows);
    bool Done() const { return _row >= _height; }
    int Height() const { return _height; }
    const std::shared_ptr<Texture>& Image() const { return _texture; }

private:
    struct Inflater;
    PngStream() = default;
    bool DecodeRow();

    std::string _path;
    std::vector<uint8_t> _compressed;
    std::unique_ptr<Inflater> _inflater;
    std::shared_ptr<Texture> _texture;
    std::vector<uint8_t> _current;
    std::vector<uint8_t> _previous;
    int _width = 0;
    int _height = 0;
    int _channels = 4;
    int _row = 0;
    bool _failed = false;
};

}  // namespace Engine
