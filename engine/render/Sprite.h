#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Engine {

// A rectangle of a texture, in texture pixels (origin bottom-left), with a pivot (0 to 1 over the
// rectangle) and a border in pixels (left, bottom, right, top) that a sliced image keeps unstretched.
struct Sprite {
    std::string Name;
    std::shared_ptr<Engine::Texture> Texture;
    glm::vec4 Rect{0.0f};  // x, y, width, height
    glm::vec2 Pivot{0.5f};
    glm::vec4 Border{0.0f};

    float Width() const { return Rect.z; }
    float Height() const { return Rect.w; }
    // Texture coordinates (0 to 1) of the rectangle's corners.
    glm::vec2 UvMin() const;
    glm::vec2 UvMax() const;

    // A sprite over the whole texture.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Engine::Texture> texture, std::string name = {});
};

}  // namespace Engine
