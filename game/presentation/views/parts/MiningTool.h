#pragma once

#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/enums/MiningToolType.h"

namespace Game::Scripts {

// One tool of a character's mining part: the object shown while it is in hand, one object per upgrade
// level, and its hit collider.
struct MiningTool {
    MiningToolType Type = MiningToolType::None;
    Engine::Ref<Engine::SceneObject> Tool;
    std::vector<Engine::Ref<Engine::SceneObject>> ToolLevels;
    Engine::Ref<Engine::Collider> Collider;

    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(MiningTool, Type), FRONTIER_FIELD(MiningTool, Tool),
                          FRONTIER_FIELD(MiningTool, ToolLevels), FRONTIER_FIELD(MiningTool, Collider)};
    }
};

}  // namespace Game::Scripts
