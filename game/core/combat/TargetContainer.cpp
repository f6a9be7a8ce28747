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

namespace {

bool Holds(const std::vector<std::weak_ptr<IAttackTarget>>& list, const IAttackTarget* target) {
    return std::any_of(list.begin(), list.end(),
                       [target](const auto& entry) { return entry.lock().get() == target; });
}

}  // namespace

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
    if (list == nullptr) {
        SubscribeRemoval(target);
        return;
    }
    if (Holds(*list, target.get())) {
        return;
    }
    list->push_back(target);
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
        dead->OnDie().Remove(*id);
        RemoveTarget(dead);
    });
}

void TargetContainer::RemoveTarget(IAttackTarget* target) {
    WeakList* list = ListOf(target->GetTargetType());
    if (list == nullptr) {
        return;
    }
    std::erase_if(*list, [target](const auto& entry) {
        const auto held = entry.lock();
        return !held || held.get() == target;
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
    std::shared_ptr<IAttackTarget> best;
    float bestDistance = MAX_SQUARED_DISTANCE;
    // Walk a snapshot: Alive and Point are the targets' own code.
    for (const auto& candidate : Snapshot(SearchList(type))) {
        if (!candidate->Alive()) {
            continue;
        }
        const Engine::Transform* aim = candidate->Point();
        if (aim == nullptr) {
            continue;
        }
        const glm::vec3 offset = aim->Position() - point;
        const float distance = glm::dot(offset, offset);
        if (distance > bestDistance) {
            continue;
        }
        best = candidate;
        bestDistance = distance;
    }
    return best;
}

TargetContainer::TargetList TargetContainer::Snapshot(const WeakList& list) {
    TargetList result;
    result.reserve(list.size());
    for (const auto& entry : list) {
        if (auto held = entry.lock()) {
            result.push_back(std::move(held));
        }
    }
    return result;
}

TargetContainer::TargetList TargetContainer::GetTargetsByType(TargetType type) {
    switch (type) {
        case TargetType::Player:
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
