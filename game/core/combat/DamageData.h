#pragma once

#include <string>

#include "game/core/enums/SideType.h"

namespace Game::Scripts {

// One hit: an amount of health points, or a percentage of the target's full health when InPercents, and the
// side that deals it. Bullets carry it; targets read it in TakeDamage.
class DamageData {
public:
    DamageData() = default;
    DamageData(int amount, bool inPercents) : _amount(amount), _inPercents(inPercents) {}
    DamageData(int amount, SideType side, bool inPercents)
        : _amount(amount), _side(side), _inPercents(inPercents) {}

    int Amount() const { return _amount; }
    SideType Side() const { return _side; }
    bool InPercents() const { return _inPercents; }

    std::string ToString() const;

private:
    int _amount = 0;
    SideType _side = SideType::None;
    bool _inPercents = false;
};

}  // namespace Game::Scripts
