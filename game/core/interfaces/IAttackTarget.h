#pragma once

#include "framework/events/Event.h"
#include "game/core/enums/SideType.h"
#include "game/core/enums/TargetType.h"

namespace Engine {
class Transform;
}

namespace Game::Scripts {

class DamageData;

// An attackable character or station. The attack-target registry files it by TargetType and drops it
// when it raises OnDie.
class IAttackTarget {
public:
    using TargetEvent = GeneralTools::Event<IAttackTarget*>;

    virtual ~IAttackTarget() = default;
    // The transform attackers aim at and measure distances from; valid for the current call.
    virtual Engine::Transform* Point() const = 0;
    // Whether the target can be attacked now.
    virtual bool Alive() const = 0;
    // Applies a damage record; true when it was applied (a character always, a station only when built).
    virtual bool TakeDamage(const DamageData& damage) = 0;
    virtual TargetType GetTargetType() const = 0;
    virtual SideType GetSideType() const = 0;
    // Raised with the target when it dies or breaks.
    virtual TargetEvent& OnDie() = 0;
    // Raised with the target when it comes back.
    virtual TargetEvent& OnRespawn() = 0;
};

}  // namespace Game::Scripts
