/*
 * Describes one damage to its receiver: how much and what kind.
 */
#pragma once

#include "game/units/health/damage/DamageType.h"

namespace Game::Scripts {

class IDamageData {
public:
    virtual ~IDamageData() = default;
    virtual int Amount() const = 0;
    virtual DamageType Type() const = 0;
};

}  // namespace Game::Scripts
