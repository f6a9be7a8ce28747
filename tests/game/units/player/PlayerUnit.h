#pragma once

#include <memory>

#include "game/units/UnitModel.h"
#include "game/units/player/GroupComponent.h"
#include "game/units/player/PlayerComponent.h"
#include "game/units/player/UnitMiningComponent.h"

namespace Game::Scripts::Testing {

// A started player unit with its pooled view from the game's templates; starting it gives it the player's
// components.
inline std::shared_ptr<UnitModel> StartedPlayer() {
    auto player = std::make_shared<UnitModel>();
    player->SpawnUnitView(nullptr, true, UnitType::Player);
    player->Init(UnitType::Player, 0);
    player->StartUnit();
    return player;
}

}  // namespace Game::Scripts::Testing
