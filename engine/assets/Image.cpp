/*
 * Sizes the pixel buffer from the clamped members, which are initialised before it.
 */
#include "engine/assets/Image.h"

#include <algorithm>

namespace Engine {

Image::Image(int width, int height)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height)) {}

}  // namespace Engine
