/*
 * Files attackable targets in static lists and answers searches over them. AddTarget picks the
 * list by kind and subscribes to the target's death, whose handler unsubscribes itself and takes
 * the target out again. Filing and searching map kinds through separate functions: a station is
 * filed under Point but asked for as Buildings. A nearest search reads the stored addresses of
 * unexpired handles and locks just the winner, while Snapshot locks each target it returns.
 */
#include "game/core/combat/TargetContainer.h"

#include <algorithm>

#include "engine/core/EngineLoop.h"
#include "engine/core/Transform.h"

namespace Game::Scripts {

namespace {

// Engine::EngineLoop::Reset() leaves a clean game: it also drops the attack targets.
[[maybe_unused]] const int RESET_HOOK =
    Engine::EngineLoop::AddHook(Engine::EngineLoop::Phase::Reset, [] { TargetContainer::Reset(); });

}  // namespace

std::weak_ptr<IAttackTarget> TargetContainer::_player;
TargetContainer::WeakList TargetContainer::_enemies;
TargetContainer::WeakList TargetContainer::_allies;
TargetContainer::WeakList TargetContainer::_neutrals;
TargetContainer::WeakList TargetContainer::_buildings;

void TargetContainer::AddTarget(const std::shared_ptr<IAttackTarget>& target) {
    if (!target) {
        return;
    }
    const TargetType kind = target->GetTargetType();
    if (kind == TargetType::Player) {
        _player = target;
        SubscribeRemoval(target);
        return;
    }
    WeakList* list = ListOf(kind);
    // A kind without a list still gets a death handler, but no search can find it.
    if (list == nullptr) {
        SubscribeRemoval(target);
        return;
    }
    // An expired entry reads as null, so a new target that reuses a freed address is not taken for
    // a duplicate.
    if (std::any_of(list->begin(), list->end(),
                    [&target](const Listed& entry) { return entry.Live() == target.get(); })) {
        return;
    }
    list->push_back({target, target.get()});
    SubscribeRemoval(target);
}

void TargetContainer::SubscribeRemoval(const std::shared_ptr<IAttackTarget>& target) {
    // Each handler unsubscribes exactly itself when it runs, so a target that registered twice (the player)
    // keeps its second handler after the first death.
    auto id = std::make_shared<GeneralTools::Event<IAttackTarget*>::Id>(0);
    *id = target->OnDie().Add([id](IAttackTarget* dead) {
        if (dead == nullptr) {
            return;
        }
        // The id sits in a shared box because Add returns it after the handler is built; the box
        // is filled by the time a death is raised.
        dead->OnDie().Remove(*id);
        RemoveTarget(dead);
    });
}

void TargetContainer::RemoveTarget(IAttackTarget* target) {
    // The kind is read again at death: a target must still report the one it was filed under, or
    // its entry stays in the other list.
    WeakList* list = ListOf(target->GetTargetType());
    // The player has no list, so its slot outlasts its death and gives the player until the object
    // is freed.
    if (list == nullptr) {
        return;
    }
    std::erase_if(*list, [target](const Listed& entry) {
        const IAttackTarget* held = entry.Live();
        return held == nullptr || held == target;
    });
}

TargetContainer::WeakList* TargetContainer::ListOf(TargetType targetType) {
    switch (targetType) {
        case TargetType::Ally:
            return &_allies;
        case TargetType::Enemy:
            return &_enemies;
        case TargetType::Point:
            return &_buildings;
        default:
            return nullptr;
    }
}

// Unlike ListOf this gives a list for any kind, so Point searches the enemies and not the
// stations.
TargetContainer::WeakList& TargetContainer::SearchList(TargetType type) {
    switch (type) {
        case TargetType::Ally:
            return _allies;
        case TargetType::Buildings:
            return _buildings;
        default:
            return _enemies;
    }
}

std::shared_ptr<IAttackTarget> TargetContainer::GetNearestTarget(TargetType type, const glm::vec3& point) {
    const WeakList& list = SearchList(type);
    size_t best = list.size();
    float bestDistance = MAX_SQUARED_DISTANCE;
    // Alive and Point only read their target; walking by index stays in bounds even so.
    for (size_t i = 0; i < list.size(); ++i) {
        const IAttackTarget* candidate = list[i].Live();
        if (candidate == nullptr || !candidate->Alive()) {
            continue;
        }
        const Engine::Transform* aim = candidate->Point();
        if (aim == nullptr) {
            continue;
        }
        const glm::vec3 offset = aim->Position() - point;
        const float distance = glm::dot(offset, offset);
        // The limit serves as the first best distance. An offset of (60, 0, 79) gives 3600 + 6241
        // = 9841 and is kept; (60, 0, 80) gives 10000 and is skipped.
        if (distance > bestDistance) {
            continue;
        }
        best = i;
        bestDistance = distance;
    }
    return best < list.size() ? list[best].Handle.lock() : nullptr;
}

TargetContainer::TargetList TargetContainer::Snapshot(const WeakList& list) {
    TargetList result;
    result.reserve(list.size());
    for (const Listed& entry : list) {
        if (auto held = entry.Handle.lock()) {
            result.push_back(std::move(held));
        }
    }
    return result;
}

TargetContainer::TargetList TargetContainer::GetTargetsByType(TargetType type) {
    switch (type) {
        case TargetType::Player:
            // One entry even when the lock fails, so callers must test it for null; the lists
            // below hold no nulls.
            return TargetList{_player.lock()};
        case TargetType::Buildings:
            return Snapshot(_buildings);
        case TargetType::Enemy:
            return Snapshot(_enemies);
        case TargetType::Ally:
            return Snapshot(_allies);
        default:
            return {};
    }
}

std::shared_ptr<IAttackTarget> TargetContainer::Player() {
    return _player.lock();
}

void TargetContainer::Clear() {
    _buildings.clear();
    _enemies.clear();
    _allies.clear();
}

void TargetContainer::Reset() {
    Clear();
    _neutrals.clear();
    _player.reset();
}

}  // namespace Game::Scripts
