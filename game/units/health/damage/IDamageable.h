/*
 * Lets damage be applied without knowing what receives it.
 */
#pragma once

namespace Game::Scripts {

class IDamageData;

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(const IDamageData& damageData) = 0;
};

}  // namespace Game::Scripts
