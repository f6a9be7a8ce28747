#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace Engine {

class Texture;

// One quad of a UI element in the element's local space (canvas units): corners bottom-left,
// bottom-right, top-right, top-left. A triangle repeats its last corner.
struct UiQuad {
    std::array<glm::vec2, 4> Corners{};
    std::array<glm::vec2, 4> Uvs{};
    Engine::Color Color;
    const Engine::Texture* Texture = nullptr;
};

}  // namespace Engine
