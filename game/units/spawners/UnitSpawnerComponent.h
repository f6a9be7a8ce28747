#pragma once

#include <memory>

#include "game/core/interfaces/IAttackTarget.h"
#include "game/world/ResourceComponent.h"

namespace Game::Scripts {

class UnitContainer;
class UnitModel;

// What the spawners of creatures and enemies share: the character they keep alive at their spot (held
// weakly: its group owns it), its death hook and, for enemies, the player's death hook. Dispose lets go of
// both; a character still in its group then dies without reward, one its group has already destroyed (at a
// level clear) is only dropped.
class UnitSpawnerComponent : public ResourceComponent {
public:
    UnitSpawnerComponent(InteractableObjectModel* model, const InteractableObjectData& data);
    ~UnitSpawnerComponent() override;

    void Dispose() override;
    // The live character, or null.
    std::shared_ptr<UnitModel> Unit() const { return _unit.lock(); }

protected:
    // The character's group, or null while there is no game.
    static std::shared_ptr<UnitContainer> Group();
    static std::shared_ptr<UnitModel> Player();
    glm::vec3 SpawnerPosition() const;

    // Places the new character at the spawner, hooks its death and shows the puff.
    void Place(const std::shared_ptr<UnitModel>& unit);
    // The character died (for any reason): its hooks are released and it is forgotten.
    virtual void OnUnitDie(UnitModel& unit) = 0;
    virtual void Unhook(UnitModel& unit);
    void HookPlayerDeath();
    // The player died: the live character vanishes without reward.
    void OnPlayerDie();
    void KillWithoutReward();

    std::weak_ptr<UnitModel> _unit;

private:
    void UnhookPlayerDeath();

    IAttackTarget::TargetEvent::Id _unitDie = 0;
    std::weak_ptr<UnitModel> _player;
    IAttackTarget::TargetEvent::Id _playerDie = 0;
};

}  // namespace Game::Scripts
