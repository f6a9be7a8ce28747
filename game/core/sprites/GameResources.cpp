/*
 * Resolves a key in two steps: a linear search gives the sprite's name, or the placeholder's, and
 * Engine::Sprites turns that name into the sprite. The comparison is exact, so case matters.
 */
#include "game/core/sprites/GameResources.h"

#include <algorithm>

#include "engine/render/Sprites.h"

namespace Game::Scripts {

std::shared_ptr<Engine::Sprite> GameResources::GetSprite(std::string_view key) const {
    const auto found = std::find_if(_spritesData.begin(), _spritesData.end(),
                                    [key](const TextureDataValues& entry) { return entry.Key == key; });
    return Engine::Sprites::Get(found != _spritesData.end() ? found->Value : _placeholder);
}

}  // namespace Game::Scripts
