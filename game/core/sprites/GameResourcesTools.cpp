/*
 * Forwards the lookup to the shared asset, giving null instead of dereferencing a missing
 * instance.
 */
#include "game/core/sprites/GameResourcesTools.h"

namespace Game::Scripts {

std::shared_ptr<Engine::Sprite> GameResourcesTools::GetSprite(std::string_view key) {
    const GameResources* resources = GameResources::Instance();
    return resources != nullptr ? resources->GetSprite(key) : nullptr;
}

}  // namespace Game::Scripts
