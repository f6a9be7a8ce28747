#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/render/Sprite.h"
#include "game/core/sprites/GameResources.h"

namespace Game::Scripts {

// The shared sprites through GameResources::Instance(); null only while the asset is missing.
class GameResourcesTools {
public:
    static std::shared_ptr<Engine::Sprite> GetSprite(std::string_view key);
    template <class T>
    requires std::is_enum_v<T>
    static std::shared_ptr<Engine::Sprite> GetSprite(T value) {
        const GameResources* resources = GameResources::Instance();
        return resources != nullptr ? resources->GetSprite(value) : nullptr;
    }
};

}  // namespace Game::Scripts
