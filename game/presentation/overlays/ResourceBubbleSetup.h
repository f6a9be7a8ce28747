#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/overlays/BubbleTypes.h"

namespace Game::Scripts {

// How icons of one kind fly: to Target, one icon per Conversion of the amount, at most Max icons.
struct ResourceBubbleSetup {
    BubbleTypes Type = BubbleTypes::Soft;
    Engine::Ref<Engine::RectTransform> Target;
    int Conversion = 1;
    int Max = 10;

    static constexpr auto Fields() {
        return std::tuple{
            FRONTIER_FIELD(ResourceBubbleSetup, Type), FRONTIER_FIELD(ResourceBubbleSetup, Target),
            FRONTIER_FIELD(ResourceBubbleSetup, Conversion), FRONTIER_FIELD(ResourceBubbleSetup, Max)};
    }
};

}  // namespace Game::Scripts
