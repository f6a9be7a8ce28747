#pragma once

#include <memory>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"
#include "game/core/enums/CollectableItemType.h"

namespace Game::Scripts {

// The icon of an item kind: the sprite named after the kind. The kitchen's dish has no kind of its own
// (None) and shows the sushi.
inline std::shared_ptr<Engine::Sprite> ItemSprite(CollectableItemType type) {
    const std::string name =
        type == CollectableItemType::None ? "Sushi" : std::string(Engine::EnumName(type));
    return Engine::Sprites::Get(name);
}

}  // namespace Game::Scripts
