/*
 * Lets damage be dealt without knowing what deals it.
 */
#pragma once

namespace Game::Scripts {

class IDamageable;

class IDamaged {
public:
    virtual ~IDamaged() = default;
    virtual void BringDamage(IDamageable* target) = 0;
};

}  // namespace Game::Scripts
