/*
 * Converts a sprite's pixel rectangle to texture coordinates and builds sprites that cover a whole
 * texture.
 */
#include "engine/render/Sprite.h"

namespace Engine {

glm::vec2 Sprite::UvMin() const {
    // Without a texture the two corners span the full 0 to 1.
    if (!Texture) {
        return glm::vec2(0.0f);
    }
    // A rectangle at x = 64 in a texture 256 wide starts at 0.25.
    return {Rect.x / static_cast<float>(Texture->Width()), Rect.y / static_cast<float>(Texture->Height())};
}

glm::vec2 Sprite::UvMax() const {
    if (!Texture) {
        return glm::vec2(1.0f);
    }
    return {(Rect.x + Rect.z) / static_cast<float>(Texture->Width()),
            (Rect.y + Rect.w) / static_cast<float>(Texture->Height())};
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Engine::Texture> texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = name.empty() && texture ? texture->Name() : std::move(name);
    if (texture) {
        sprite->Rect = {0.0f, 0.0f, static_cast<float>(texture->Width()),
                        static_cast<float>(texture->Height())};
    }
    // Moved last, because the name and size above are read from it.
    sprite->Texture = std::move(texture);
    return sprite;
}

}  // namespace Engine
