#pragma once

#include <memory>

#include "game/units/UnitModel.h"
#include "game/units/player/GroupComponent.h"
#include "game/units/player/PlayerComponent.h"
#include "game/units/player/UnitMiningComponent.h"

namespace Game::Scripts::Testing {

// A started player unit with its pooled view from the game's templates and the player components,
// in the order the player's components update.
inline std::shared_ptr<UnitModel> StartedPlayer() {
    auto player = std::make_shared<UnitModel>();
    player->SpawnUnitView(nullptr, true, UnitType::Player);
    player->Init(UnitType::Player, 0);
    player->StartUnit();
    if (player->GetComponent<PlayerComponent>() == nullptr) {
        player->AddComponent(std::make_shared<PlayerComponent>(player.get()));
    }
#if __has_include("game/world/InteractableObjectModel.h")
    if (player->GetComponent<UnitMiningComponent>() == nullptr) {
        player->AddComponent(std::make_shared<UnitMiningComponent>(player.get()));
    }
#endif
    if (player->GetComponent<GroupComponent>() == nullptr) {
        player->AddComponent(std::make_shared<GroupComponent>(player.get()));
    }
    return player;
}

}  // namespace Game::Scripts::Testing
