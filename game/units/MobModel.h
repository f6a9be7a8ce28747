#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/ModelWithView.h"
#include "game/core/enums/MobState.h"
#include "game/presentation/markers/ArmyDot.h"
#include "game/presentation/views/MobView.h"
#include "game/units/player/IFollowGroupMember.h"

namespace Game::Scripts {

class UnitModel;

// An allied soldier bought at the shop: it walks to its barracks slot, waits there, and once taken along
// follows the player on its place of the ring. Its character, in the allies group, does the fighting; the
// soldier ends when the character dies (OnDie) or the level is cleared (Dispose), and parks its view.
class MobModel : public GeneralTools::Model::ModelWithView<MobView>, public IFollowGroupMember {
public:
    // Seconds between two aims at the moving follow place.
    static constexpr float RE_DESTINATION_DELAY = 0.1f;
    // Closer than this along the path, the soldier has arrived. Agents beside each other settle a little
    // short of their points, so this is wider than a hair's breadth.
    static constexpr float ARRIVE_DISTANCE = 0.2f;

    // Makes the soldier's character and starts the view.
    BaseModel* Start() override;
    void Update(float deltaTime) override;

    void SetPosition(const glm::vec3& position);
    // Heads for the slot, which awaits this soldier until it arrives.
    void GoToArmy(ArmyDot& dot);
    // Heads for the position and waits there; the slot is given up.
    void GoToAttack(const glm::vec3& position);

    // IFollowGroupMember
    void SetMobFollow(std::shared_ptr<MobFollow> mobFollow) override;
    void OnUpdateFollowPosition() override;

    // The level is cleared: the soldier leaves its group and slot, its character goes, its view is parked;
    // no OnDie.
    void Dispose();

    MobState State() const { return _state; }
    ArmyDot* Dot() const { return _armyDot.Get(); }
    UnitModel* Character() const { return _unitModel.get(); }
    bool InGroup() const { return _mobFollow != nullptr; }

    // Raised once, when the soldier's character dies.
    GeneralTools::Event<MobModel*> OnDie;

private:
    void InitUnitModel();
    void SetDestination(const glm::vec3& position);
    void StopAgent();
    void SetMoveSpeed(float value);
    bool Arrived() const;
    bool CharacterHasTarget() const;
    void Redestination();
    void AimAtDot(float deltaTime);
    void SetInArmy();
    void FreeDot();
    void Die();
    void TakeDown(bool raiseDie);

    MobState _state = MobState::None;
    Engine::Ref<ArmyDot> _armyDot;
    std::shared_ptr<MobFollow> _mobFollow;
    float _reDestination = 0.0f;
    glm::vec3 _aimedAt{0.0f};
    std::shared_ptr<UnitModel> _unitModel;
    GeneralTools::Event<UnitModel*>::Id _dieHook = 0;
    bool _takenDown = false;
};

}  // namespace Game::Scripts
