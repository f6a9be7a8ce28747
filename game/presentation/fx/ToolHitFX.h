#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/enums/GameParamType.h"
#include "game/presentation/fx/BaseFX.h"

namespace Game::Scripts {

// The chips of a tool hit on a tree, stone or iron deposit. Each template shows one resource; the game
// model picks the template of the resource hit.
class ToolHitFX : public BaseFX {
public:
    GameParamType ResourceType = GameParamType::None;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("ResourceType", &ToolHitFX::ResourceType)};
    }
};

}  // namespace Game::Scripts
