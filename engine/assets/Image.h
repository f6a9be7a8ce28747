#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// One pixel: red, green, blue and alpha, 0 to 255 each.
struct Rgba32 {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    uint8_t A = 0;
    friend bool operator==(const Rgba32&, const Rgba32&) = default;
};

// A texture's pixels on the CPU side: width by height pixels in RGBA, row by row from the bottom row up
// (x to the right, y upwards). Apply marks the pixels as final, for the renderer to upload.
class Image {
public:
    Image() = default;
    // A width by height image of transparent black; negative sizes count as 0.
    Image(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // x in [0, Width), y in [0, Height).
    Rgba32 GetPixel(int x, int y) const { return _pixels[Index(x, y)]; }
    void SetPixel(int x, int y, Rgba32 pixel) { _pixels[Index(x, y)] = pixel; }
    const std::vector<Rgba32>& Pixels() const { return _pixels; }

    void Apply() { ++_appliedVersion; }
    // Increases with every Apply; 0 for pixels never applied.
    uint64_t AppliedVersion() const { return _appliedVersion; }

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Rgba32> _pixels;
    uint64_t _appliedVersion = 0;
};

}  // namespace Engine
