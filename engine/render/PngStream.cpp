/*
 * Decodes a PNG row by row into a texture. Open loads the file, walks its chunks, gathers the
 * compressed image data and sets up zlib; after that each DecodeUpTo calls DecodeRow until the
 * wanted row count, with the zlib state, the row buffers and the row index carrying over between
 * calls. Rows must be decoded in order, since a row's filter can refer to the one above it and the
 * data is a single compressed stream.
 */
#include "engine/render/PngStream.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr std::array<uint8_t, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t COLOUR_RGB = 2;
constexpr uint8_t COLOUR_RGBA = 6;

uint32_t ReadBigEndian(const uint8_t* bytes) {
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
           (static_cast<uint32_t>(bytes[2]) << 8) | static_cast<uint32_t>(bytes[3]);
}

// Predicts a byte from whichever neighbour lies closest to left + up - upLeft, ties going to left,
// then up. With 100, 50 and 60 the estimate is 90, the distances are 10, 40 and 30, and the answer
// is 100.
uint8_t Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return static_cast<uint8_t>(left);
    }
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes a row's filter in place; `previous` is the row above after its own unfiltering (zeros for the
// first row). False for an unknown filter type.
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* previous, size_t length, size_t pixelBytes) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            // The first pixel has no left neighbour and stays as it is; later bytes add ones this
            // loop has already restored.
            for (size_t i = pixelBytes; i < length; ++i) {
                row[i] = static_cast<uint8_t>(row[i] + row[i - pixelBytes]);
            }
            return true;
        case 2:
            for (size_t i = 0; i < length; ++i) {
                row[i] = static_cast<uint8_t>(row[i] + previous[i]);
            }
            return true;
        case 3:
            for (size_t i = 0; i < length; ++i) {
                const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
                row[i] = static_cast<uint8_t>(row[i] + ((left + previous[i]) >> 1));
            }
            return true;
        case 4:
            for (size_t i = 0; i < length; ++i) {
                const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
                const int upLeft = i >= pixelBytes ? previous[i - pixelBytes] : 0;
                row[i] = static_cast<uint8_t>(row[i] + Paeth(left, previous[i], upLeft));
            }
            return true;
        default:
            return false;
    }
}

}  // namespace

// Pairs the zlib state with a flag so that inflateEnd runs only after a successful inflateInit.
struct PngStream::Inflater {
    z_stream Stream{};
    bool Started = false;
    ~Inflater() {
        if (Started) {
            inflateEnd(&Stream);
        }
    }
};

// Defined here because deleting the Inflater needs its full type, which the header only
// forward-declares.
PngStream::~PngStream() = default;

std::unique_ptr<PngStream> PngStream::Open(const std::filesystem::path& path, std::string name) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.size() < SIGNATURE.size() || !std::equal(SIGNATURE.begin(), SIGNATURE.end(), bytes.begin())) {
        return nullptr;
    }
    std::unique_ptr<PngStream> png(new PngStream());
    png->_path = path.string();
    bool header = false;
    for (size_t at = SIGNATURE.size(); at + 8 <= bytes.size();) {
        const size_t length = ReadBigEndian(&bytes[at]);
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        const size_t data = at + 8;
        // The loop condition keeps data within the file size, so this subtraction cannot wrap.
        if (length > bytes.size() - data) {
            Log::Error("The image {0} is cut short", png->_path);
            return nullptr;
        }
        if (type == "IHDR" && length >= 13) {
            png->_width = static_cast<int>(ReadBigEndian(&bytes[data]));
            png->_height = static_cast<int>(ReadBigEndian(&bytes[data + 4]));
            const uint8_t depth = bytes[data + 8];
            const uint8_t colour = bytes[data + 9];
            const uint8_t interlace = bytes[data + 12];
            // Sizes above 2147483647 turn negative in the cast and are refused along with zero.
            if (depth != 8 || (colour != COLOUR_RGB && colour != COLOUR_RGBA) || interlace != 0 ||
                png->_width <= 0 || png->_height <= 0) {
                return nullptr;
            }
            png->_channels = colour == COLOUR_RGBA ? 4 : 3;
            header = true;
        } else if (type == "tRNS") {
            // A transparent colour key: left to the whole-image reader.
            return nullptr;
        } else if (type == "IDAT") {
            // The compressed stream may be split over several IDAT chunks at any byte, so they are
            // joined before inflating.
            png->_compressed.insert(png->_compressed.end(), bytes.begin() + static_cast<std::ptrdiff_t>(data),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(data + length));
        } else if (type == "IEND") {
            break;
        }
        at = data + length + 4;
    }
    if (!header) {
        return nullptr;
    }
    png->_inflater = std::make_unique<Inflater>();
    z_stream& stream = png->_inflater->Stream;
    // zlib keeps this pointer between calls, so _compressed must not change while rows are still
    // to be decoded.
    stream.next_in = png->_compressed.data();
    stream.avail_in = static_cast<uInt>(png->_compressed.size());
    if (inflateInit(&stream) != Z_OK) {
        Log::Error("Cannot start reading the image {0}", png->_path);
        return nullptr;
    }
    png->_inflater->Started = true;
    const size_t rowBytes = static_cast<size_t>(png->_width) * static_cast<size_t>(png->_channels);
    // One byte extra for the filter type that leads each row: 100 RGBA pixels take 401 bytes. The
    // zeros in _previous stand in for the row above the first.
    png->_current.assign(rowBytes + 1, 0);
    png->_previous.assign(rowBytes + 1, 0);
    png->_texture = std::make_shared<Texture>(std::move(name), png->_width, png->_height);
    return png;
}

bool PngStream::DecodeRow() {
    z_stream& stream = _inflater->Stream;
    stream.next_out = _current.data();
    stream.avail_out = static_cast<uInt>(_current.size());
    while (stream.avail_out > 0) {
        const int result = inflate(&stream, Z_NO_FLUSH);
        // Ending exactly on a full row is fine for the last row; ending sooner means data is
        // missing.
        if (result == Z_STREAM_END && stream.avail_out > 0) {
            return false;
        }
        if (result != Z_OK && result != Z_STREAM_END) {
            return false;
        }
    }
    const size_t length = _current.size() - 1;
    const size_t pixelBytes = static_cast<size_t>(_channels);
    if (!Unfilter(_current[0], _current.data() + 1, _previous.data() + 1, length, pixelBytes)) {
        return false;
    }
    // Rows are kept bottom-up: the image's first row is the texture's last.
    uint8_t* out =
        _texture->Pixels().data() + static_cast<size_t>(_height - 1 - _row) * static_cast<size_t>(_width) * 4;
    if (_channels == 4) {
        std::memcpy(out, _current.data() + 1, length);
    } else {
        for (size_t pixel = 0; pixel < static_cast<size_t>(_width); ++pixel) {
            std::memcpy(out + pixel * 4, _current.data() + 1 + pixel * 3, 3);
            out[pixel * 4 + 3] = 255;
        }
    }
    // The restored row becomes the reference for the next one, and the older buffer is
    // overwritten.
    std::swap(_current, _previous);
    ++_row;
    return true;
}

bool PngStream::DecodeUpTo(int rows) {
    // The count is a total, not a step: calls with 30 and then 60 decode 30 rows each, and a
    // smaller number than before decodes none.
    const int target = std::min(rows, _height);
    // A failure sticks: later calls decode nothing and return false without logging again.
    while (!_failed && _row < target) {
        if (!DecodeRow()) {
            _failed = true;
            Log::Error("The image {0} is damaged", _path);
        }
    }
    _texture->MarkChanged();
    return !_failed;
}

}  // namespace Engine
