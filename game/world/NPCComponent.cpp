/*
 * Puts a station character on the map in one of two ways, chosen by its Open flag as read in the
 * constructor. With the flag set, the character is placed at its arrival point during
 * construction; otherwise Start sends it walking there, and Update watches for the arrival, stops
 * the agent, turns the character and sets the Bonus and Open flags. Both ways share
 * CreateUnitModel, which gives up when the Spawned flag is already set or no arrival point is
 * found. The flags live in the game services, so they outlast the component and steer the next one
 * built for the same character.
 */
#include "game/world/NPCComponent.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/model/Models.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/NPCInteractableObject.h"
#include "game/world/BasePointContainer.h"
#include "game/world/BasePointModel.h"
#include "game/world/InteractableObjectModel.h"
#include "game/world/ToolsUpgradePointComponent.h"
#include "game/world/UpgradePlayerPointComponent.h"

namespace Game::Scripts {

namespace {
constexpr float ARRIVED_DISTANCE = 0.05f;
constexpr float TURN_TIME = 0.5f;
constexpr const char* SPEED = "Speed";

// Searches the points of one type in container order and returns the arrival transform of the
// first that qualifies. A point without the TStation component, or whose station has no arrival
// transform, is passed over and the search goes on. Null covers both a missing container and an
// exhausted list.
template <class TStation>
Engine::Transform* FirstStationPoint(PointType type) {
    const auto points = GeneralTools::Model::Models::Get<BasePointContainer>();
    if (!points) {
        return nullptr;
    }
    // A station kept from an earlier region has no view; it is not where the character goes.
    for (const auto& point : points->GetPoints(type)) {
        if (point == nullptr || point->View() == nullptr) {
            continue;
        }
        if (const auto* station = point->GetComponent<TStation>()) {
            if (Engine::Transform* arrival = station->NPCPoint()) {
                return arrival;
            }
        }
    }
    return nullptr;
}
}  // namespace

NPCComponent::Flags NPCComponent::FlagsOf(NPCType type) {
    if (type == NPCType::Instructor) {
        return {GameFlag::InstructorNPCOpen, GameFlag::InstructorNPCSpawned, GameFlag::FreeSkillUpgrade};
    }
    // Any type other than Instructor gets the blacksmith's flags, and ArrivalPoint falls back the
    // same way, so a new character type needs a branch in both.
    return {GameFlag::BlacksmithNPCOpen, GameFlag::BlacksmithNPCSpawned, GameFlag::FreeToolUpgrade};
}

Engine::Transform* NPCComponent::ArrivalPoint(NPCType type) {
    Engine::Transform* point = type == NPCType::Instructor
                                   ? FirstStationPoint<UpgradePlayerPointComponent>(PointType::UpgradePlayer)
                                   : FirstStationPoint<ToolsUpgradePointComponent>(PointType::UpgradeTools);
    if (point == nullptr) {
        Engine::Log::Error("No station for the {0} on this map", Engine::EnumName(type));
    }
    return point;
}

// The direction to the origin is the negated position with its height dropped: from (3, 2, 4) it
// is (-3, 0, -4), normalized to (-0.6, 0, -0.8). An empty tween comes back when there is nothing
// to animate, either because the rotation was set at once or because no direction exists.
Engine::Tween NPCComponent::FaceOrigin(Engine::Transform& transform, float time) {
    glm::vec3 direction = -transform.Position();
    direction.y = 0.0f;
    // Closer than about 0.001 to the vertical axis the vector is too short to normalize; a zero
    // length would give NaN, so the rotation is left as it is.
    if (glm::dot(direction, direction) < 1e-6f) {
        return {};
    }
    const glm::quat rotation = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
    if (time <= 0.0f) {
        transform.SetRotation(rotation);
        return {};
    }
    return Engine::Tweens::RotateQuaternion(&transform, rotation, time);
}

std::shared_ptr<NPCComponent> NPCComponent::Create(InteractableObjectModel& model,
                                                   const InteractableObjectData& data) {
    auto* view = dynamic_cast<NPCInteractableObject*>(model.View());
    if (view == nullptr) {
        Engine::Log::Error("A station character needs an NPCInteractableObject view");
        return nullptr;
    }
    return std::make_shared<NPCComponent>(&model, data, *view);
}

NPCComponent::NPCComponent(InteractableObjectModel* model, const InteractableObjectData& data,
                           NPCInteractableObject& view)
    : ResourceComponent(model, data), _npcView(&view) {
    _transform = view.GetTransform();
    // Read once and kept: GiveBonus sets the Open flag later, but this copy stays false, so the
    // walking character does not switch to the standing branch midway.
    _hasNpcFlag = GameServices::Current().HasFlag(FlagsOf(view.NpcType).Open);
    if (_hasNpcFlag) {
        CreateUnitModel();
    }
}

NPCComponent::~NPCComponent() {
    _turn.Kill();
}

void NPCComponent::Dispose() {
    _turn.Kill();
}

void NPCComponent::Start() {
    if (!_hasNpcFlag) {
        CreateUnitModel();
    }
}

void NPCComponent::CreateUnitModel() {
    NPCInteractableObject* view = _npcView.Get();
    if (view == nullptr) {
        return;
    }
    IGameServices& services = GameServices::Current();
    const Flags flags = FlagsOf(view->NpcType);
    // The tile map has already placed this character's copy at its station.
    if (services.HasFlag(flags.Spawned)) {
        return;
    }
    Engine::Transform* arrival = ArrivalPoint(view->NpcType);
    if (arrival == nullptr) {
        return;
    }
    // Set after the arrival point is known, so a map without a matching station leaves the flag
    // clear and the view untouched.
    services.SetFlag(flags.Spawned);
    view->Owner()->SetActive(true);
    Engine::NavMeshAgent* agent = view->Agent();
    // An already met character takes no walk and gets no bonus: its state stays None, which Update
    // ignores.
    if (_hasNpcFlag) {
        _state = UnitState::None;
        if (agent != nullptr) {
            agent->Warp(arrival->Position());
        } else {
            view->GetTransform()->SetPosition(arrival->Position());
        }
        _turn.Kill();
        _turn = FaceOrigin(*view->GetTransform(), TURN_TIME);
        return;
    }
    _state = UnitState::Moving;
    if (agent != nullptr) {
        agent->SetDestination(arrival->Position());
    }
    SetSpeed(1.0f);
}

void NPCComponent::SetSpeed(float speed) {
    NPCInteractableObject* view = _npcView.Get();
    if (Engine::Animator* animator = view != nullptr ? view->AnimationController() : nullptr) {
        static const int speedKey = Engine::Animator::StringToHash(SPEED);
        animator->SetFloat(speedKey, speed);
    }
}

void NPCComponent::Update(float deltaTime) {
    ResourceComponent::Update(deltaTime);
    NPCInteractableObject* view = _npcView.Get();
    Engine::NavMeshAgent* agent = view != nullptr ? view->Agent() : nullptr;
    // The agent is checked for null before its path is asked for, and the distance is compared
    // only once no path is pending. The Moving test limits the arrival steps to a walk begun by
    // CreateUnitModel.
    if (!Model()->IsOpened || agent == nullptr || _state != UnitState::Moving || agent->PathPending() ||
        agent->RemainingDistance() >= ARRIVED_DISTANCE) {
        return;
    }
    agent->SetStopped(true);
    SetSpeed(0.0f);
    _turn.Kill();
    _turn = FaceOrigin(*view->GetTransform(), TURN_TIME);
    // Leaving Moving makes the arrival happen once; otherwise each later update would restart the
    // turn and set the bonus flag again.
    _state = UnitState::Idle;
    GiveBonus();
}

void NPCComponent::GiveBonus() {
    NPCInteractableObject* view = _npcView.Get();
    if (view == nullptr) {
        return;
    }
    const Flags flags = FlagsOf(view->NpcType);
    GameServices::Current().SetFlag(flags.Bonus);
    GameServices::Current().SetFlag(flags.Open);
}

void NPCComponent::End() {
    if (NPCInteractableObject* view = _npcView.Get()) {
        if (InteractiveZone* zone = view->GetInteractiveZone()) {
            zone->Owner()->SetActive(false);
        }
    }
}

}  // namespace Game::Scripts
