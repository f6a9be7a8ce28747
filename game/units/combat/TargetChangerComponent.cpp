/*
 * Keeps a unit supplied with a target to attack. The constructor gathers allies and base points
 * and hooks their deaths, and a spawn hook adds allies that appear later. A death leads to
 * RemoveTarget, and if the current target was lost, ChangeTarget asks Choose for a new one by the
 * view's priority and hands it to the unit. Construction itself picks no target. End undoes the
 * hooks through the weak references kept for them.
 */
#include "game/units/combat/TargetChangerComponent.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "framework/model/Models.h"
#include "game/core/combat/TargetContainer.h"
#include "game/units/UnitContainer.h"
#include "game/units/UnitGroups.h"
#include "game/units/UnitModel.h"
#include "game/world/BasePointContainer.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

namespace {

// A target that is not a base point fails the cast and counts as no turret.
bool IsTurret(const IAttackTarget* target) {
    const auto* station = dynamic_cast<const BasePointModel*>(target);
    return station != nullptr && station->Type() == PointType::Turret;
}

// Shares the ownership the unit already has instead of starting a second one, so the unit must
// already be held by a shared_ptr.
std::shared_ptr<IAttackTarget> AsTarget(UnitModel* unit) {
    return std::static_pointer_cast<UnitModel>(unit->shared_from_this());
}

}  // namespace

TargetChangerComponent::TargetChangerComponent(UnitModel* model) : BaseComponentOf(model) {
    if (const auto allies = UnitGroups::Allies()) {
        // The weak reference lets End unhook the spawn event without this component keeping the
        // container alive.
        _allies = allies;
        const std::weak_ptr<bool> alive = _alive;
        _spawnHook = allies->OnSpawnAlly.Add([this, alive](UnitModel* unit) {
            if (alive.lock() && unit != nullptr) {
                AddTargetUnit(AsTarget(unit));
            }
        });
        // The spawn hook reports later arrivals, so the allies already present have to be added
        // here.
        for (const auto& unit : allies->GetAll()) {
            if (unit) {
                AddTargetUnit(unit);
            }
        }
    }
    if (const auto points = GeneralTools::Model::Models::Get<BasePointContainer>()) {
        for (const auto& station : points->GetAll()) {
            if (!station) {
                continue;
            }
            _targets.push_back(station);
            if (station->Type() == PointType::Turret) {
                // A turret stands in both lists but is watched once, so its death calls
                // RemoveTarget once.
                _turrets.push_back(station);
            }
            Watch(station);
        }
    }
}

TargetChangerComponent::~TargetChangerComponent() {
    End();
}

void TargetChangerComponent::End() {
    *_alive = false;
    if (const auto allies = _allies.lock()) {
        allies->OnSpawnAlly.Remove(_spawnHook);
    }
    _allies.reset();
    for (const Watched& entry : _watched) {
        // A target that is already gone took its event with it, so there is nothing to unhook.
        if (const auto target = entry.Target.lock()) {
            target->OnDie().Remove(entry.Hook);
        }
    }
    // With the list empty, the destructor's call after an explicit End finds no hooks left to
    // remove.
    _watched.clear();
}

void TargetChangerComponent::AddTargetUnit(const std::shared_ptr<IAttackTarget>& unit) {
    _units.push_back(unit);
    Watch(unit);
}

void TargetChangerComponent::Watch(const std::shared_ptr<IAttackTarget>& target) {
    const std::weak_ptr<bool> alive = _alive;
    const auto hook = target->OnDie().Add([this, alive](IAttackTarget* dead) {
        if (alive.lock() && *alive.lock()) {
            RemoveTarget(dead);
        }
    });
    // The raw pointer serves as a key for comparing in RemoveTarget; access to the target in End
    // goes through the weak reference.
    _watched.push_back({target, target.get(), hook});
}

// Expired entries go in the same pass, so the list also sheds targets that vanished without a
// death event.
void TargetChangerComponent::Forget(std::vector<std::weak_ptr<IAttackTarget>>& list,
                                    const IAttackTarget* target) {
    std::erase_if(list, [target](const std::weak_ptr<IAttackTarget>& entry) {
        const auto held = entry.lock();
        return !held || held.get() == target;
    });
}

void TargetChangerComponent::RemoveTarget(IAttackTarget* target) {
    const auto found = std::find_if(_watched.begin(), _watched.end(),
                                    [target](const Watched& entry) { return entry.Key == target; });
    if (found != _watched.end()) {
        // The target must still exist here, because its event is used before the entry is dropped.
        target->OnDie().Remove(found->Hook);
        _watched.erase(found);
    }
    Forget(_targets, target);
    Forget(_turrets, target);
    Forget(_units, target);
    if (_currentTarget.lock().get() == target) {
        // Cleared before choosing again, since the default branch of Choose returns the current
        // target and would bring the dead one back.
        _currentTarget.reset();
        ChangeTarget();
    }
}

void TargetChangerComponent::ChangeTarget() {
    UnitModel* unit = Model();
    // Choose and its helpers use the view without a check, so this test has to come before them.
    if (unit == nullptr || unit->View() == nullptr) {
        return;
    }
    std::shared_ptr<IAttackTarget> choice = Choose();
    // The player is the last resort for every priority, whenever Choose comes back empty.
    if (!choice) {
        choice = TargetContainer::Player();
    }
    _currentTarget = choice;
    unit->SetTarget(choice);
    unit->SetTarget();
}

std::shared_ptr<IAttackTarget> TargetChangerComponent::Choose() const {
    const glm::vec3 position = Model()->View()->GetTransform()->Position();
    switch (Model()->View()->PriorityTarget()) {
        case TargetType::Player: {
            auto station = TargetContainer::GetNearestTarget(TargetType::Buildings, position);
            // Only the single nearest building is tested: if another building stands closer than a
            // turret, the choice falls to the nearest ally.
            return station && IsTurret(station.get()) ? station : NearestAlly();
        }
        case TargetType::Buildings:
            return TargetContainer::GetNearestTarget(TargetType::Buildings, position);
        case TargetType::WithoutBuildings:
            // The player goes first here, but only while alive and inside attack range.
            if (auto player = PlayerWithinReach()) {
                return player;
            }
            return NearestAlly();
        default:
            // Other priorities hold on to the current target for as long as it exists.
            return _currentTarget.lock();
    }
}

std::shared_ptr<IAttackTarget> TargetChangerComponent::NearestAlly() const {
    return TargetContainer::GetNearestTarget(TargetType::Ally, Model()->View()->GetTransform()->Position());
}

std::shared_ptr<IAttackTarget> TargetChangerComponent::PlayerWithinReach() const {
    auto player = TargetContainer::Player();
    const Engine::Transform* aim = player ? player->Point() : nullptr;
    if (aim == nullptr || !player->Alive()) {
        return nullptr;
    }
    const auto range = Model()->GetParam(GameParamType::AttackRange);
    // Without an AttackRange parameter the reach is zero, so the player counts only at the very
    // same position.
    const float reach = range ? range->Value() : 0.0f;
    const glm::vec3 offset = Model()->View()->GetTransform()->Position() - aim->Position();
    // Squares are compared, which needs no root, and the edge is included. With a range of 5, an
    // offset of (3, 0, 4) gives 25 and is within reach, while (3, 1, 4) gives 26 and is not, so
    // height counts.
    return glm::dot(offset, offset) <= reach * reach ? player : nullptr;
}

}  // namespace Game::Scripts
