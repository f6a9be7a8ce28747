#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "game/core/enums/CollectableItemType.h"

namespace Game::Scripts {

// How the takes of a paying-in zone travel from the payer to the zone: a coin for money (credited at
// once, the coin is only a show) and a flying item for any other resource (credited when it arrives).
class ISpendFlights {
public:
    virtual ~ISpendFlights() = default;
    virtual void FlyCoin(const glm::vec3& from, const glm::vec3& to) = 0;
    // The item jumps towards jumpPoint and then follows target; arrived runs once when it lands. The
    // caller guards arrived itself, so a late arrival after the zone is gone changes nothing.
    virtual void FlyItem(CollectableItemType kind, const glm::vec3& from, Engine::Transform* target,
                         const glm::vec3& jumpPoint, std::function<void()> arrived) = 0;
};

}  // namespace Game::Scripts
