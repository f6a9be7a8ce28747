#pragma once

#include <memory>

namespace Game::Scripts {

class UnitContainer;
class UnitModel;

// Where characters find the unit groups of the running game that they react to: an enemy's target
// changer follows the allies group's spawns. The game model sets the groups when it makes them; the
// registry holds them weakly and forgets them at an engine reset.
class UnitGroups {
public:
    static void SetAllies(const std::shared_ptr<UnitContainer>& allies) { _allies = allies; }
    // The allies group, or null while there is no game.
    static std::shared_ptr<UnitContainer> Allies() { return _allies.lock(); }
    // The enemies group (creatures with them), where the spawners bring their characters.
    static void SetEnemies(const std::shared_ptr<UnitContainer>& enemies) { _enemies = enemies; }
    static std::shared_ptr<UnitContainer> Enemies() { return _enemies.lock(); }
    // The player's unit, or null while there is none.
    static void SetPlayer(const std::shared_ptr<UnitModel>& player) { _player = player; }
    static std::shared_ptr<UnitModel> Player() { return _player.lock(); }
    static void Reset() {
        _allies.reset();
        _enemies.reset();
        _player.reset();
    }

private:
    static inline std::weak_ptr<UnitContainer> _allies;
    static inline std::weak_ptr<UnitContainer> _enemies;
    static inline std::weak_ptr<UnitModel> _player;
};

}  // namespace Game::Scripts
