#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/core/enums/InteractTrigger.h"
#include "game/core/enums/InteractableObjectType.h"
#include "game/core/enums/MiningToolType.h"

namespace Game::Scripts {

// The balance record of one kind of interactable object.
struct InteractableObjectData {
    InteractableObjectType Type{};
    MiningToolType InteractableTool{};
    InteractTrigger OpenEvent{};
    float Delay = 0;
    int NightIndex = 0;
    float Cooldown = 0;
    int Health = 0;
    int ResourceAmount = 0;

    // The game looks records up by this field; the import rejects a repeated key.
    static constexpr std::string_view SHEET_KEY = "Type";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(InteractableObjectData, Type),
                          FRONTIER_FIELD(InteractableObjectData, InteractableTool),
                          FRONTIER_FIELD(InteractableObjectData, OpenEvent),
                          FRONTIER_FIELD(InteractableObjectData, Delay),
                          FRONTIER_FIELD(InteractableObjectData, NightIndex),
                          FRONTIER_FIELD(InteractableObjectData, Cooldown),
                          FRONTIER_FIELD(InteractableObjectData, Health),
                          FRONTIER_FIELD(InteractableObjectData, ResourceAmount)};
    }
};

}  // namespace Game::Scripts
