#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "game/core/enums/TargetType.h"
#include "game/core/interfaces/IAttackTarget.h"

namespace Game::Scripts {

// Everything that can be attacked, filed by its target kind: the player in a slot of its own, enemies
// (neutral creatures included), allies and stations in lists of their own. Attackers ask for the nearest
// live target of a kind. A target leaves its list when it raises OnDie.
//
// The registry does not keep its targets alive: a target that is gone (its model freed) reads as absent and
// is skipped, so a character removed without dying can never be returned as a target.
class TargetContainer {
public:
    using TargetList = std::vector<std::shared_ptr<IAttackTarget>>;

    // Squared distance beyond which GetNearestTarget finds nothing (about 99.99 world units).
    static constexpr float MAX_SQUARED_DISTANCE = 9999.0f;

    // Files the target by its TargetType and subscribes its removal to the target's OnDie. Enemies, allies
    // and stations are listed once; the player takes the slot (each call subscribes once more).
    static void AddTarget(const std::shared_ptr<IAttackTarget>& target);

    // The nearest live target of the list chosen by type (Ally, Enemy, Buildings; any other type searches the
    // enemies) within MAX_SQUARED_DISTANCE of point, or null. Ties go to the later entry.
    static std::shared_ptr<IAttackTarget> GetNearestTarget(TargetType type, const glm::vec3& point);

    // A snapshot of the targets of a kind, in registration order: Player gives one entry (null before the
    // player registered), Buildings, Enemy and Ally their lists; any other type gives nothing. Being a copy,
    // it stays intact while the targets in it die.
    static TargetList GetTargetsByType(TargetType type);

    // The registered player, or null before it registered or once it is gone.
    static std::shared_ptr<IAttackTarget> Player();

    // Empties the enemy, ally and station lists when a level is cleared; the player slot stays.
    static void Clear();

    // Forgets everything, the player slot included; for tests.
    static void Reset();

private:
    // A listed target and its address. Searches run every frame for every unit over whole lists: they read
    // the address while the handle has not expired instead of locking each handle (the game runs on one
    // thread, so a target whose owners' count is not zero lives).
    struct Listed {
        std::weak_ptr<IAttackTarget> Handle;
        IAttackTarget* Target = nullptr;

        IAttackTarget* Live() const { return Handle.expired() ? nullptr : Target; }
    };
    using WeakList = std::vector<Listed>;

    static void SubscribeRemoval(const std::shared_ptr<IAttackTarget>& target);
    static void RemoveTarget(IAttackTarget* target);
    static WeakList* ListOf(TargetType targetType);
    static WeakList& SearchList(TargetType type);
    static TargetList Snapshot(const WeakList& list);

    static std::weak_ptr<IAttackTarget> _player;
    static WeakList _enemies;
    static WeakList _allies;
    // Kept for the neutral kind; nothing files a target here.
    static WeakList _neutrals;
    static WeakList _buildings;
};

}  // namespace Game::Scripts
