#pragma once

#include <memory>

namespace Game::Scripts {

class UnitContainer;

// Where characters find the unit groups of the running game that they react to: an enemy's target
// changer follows the allies group's spawns. The game model sets the groups when it makes them; the
// registry holds them weakly and forgets them at an engine reset.
class UnitGroups {
public:
    static void SetAllies(const std::shared_ptr<UnitContainer>& allies) { _allies = allies; }
    // The allies group, or null while there is no game.
    static std::shared_ptr<UnitContainer> Allies() { return _allies.lock(); }
    static void Reset() { _allies.reset(); }

private:
    static inline std::weak_ptr<UnitContainer> _allies;
};

}  // namespace Game::Scripts
