/*
 * Moves a coin and turns contact with the player into money. The drop and the Spend jump are
 * tweens registered under the coin itself, while the Earn flight is a step made in Update each
 * frame. Reaching the goal of an Earn flight only stops the coin; the money comes from
 * CollectCoin, which OnContactEnter calls. Both collecting and a finished Spend jump end in the
 * container's Destroy, or in the coin's own when it has no container. Start loads the coin
 * settings, so it has to run before Jump and before a flight.
 */
#include "game/world/CoinModel.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/tools/Random.h"
#include "game/core/GameLayers.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/enums/GameEvents.h"
#include "game/core/interfaces/GameServices.h"
#include "game/world/CoinContainerBase.h"

namespace Game::Scripts {

using GeneralTools::Tools::Random;

namespace {
// Remaining distance below which an Earn flight has reached the player.
constexpr float EARN_ARRIVAL_DISTANCE = 0.02f;
// Height at which a dropped coin lies.
constexpr float GROUND_HEIGHT = 0.05f;
constexpr float SPEND_JUMP_POWER = 0.5f;
constexpr float SPEND_JUMP_TIME = 0.2f;
}  // namespace

CoinModel* CoinModel::SpawnView(Engine::Transform* root, bool activate) {
    ModelWithView::SpawnView(root, activate, true, {});
    return this;
}

GeneralTools::Model::BaseModel* CoinModel::Start() {
    if (const GameBalance* balance = GameBalance::Instance()) {
        _coinConfig = balance->CoinConfig;
    }
    return ModelWithView::Start();
}

void CoinModel::Update(float deltaTime) {
    if (_move) {
        CoinView* view = View();
        Engine::Transform* target = _target.Get();
        // A flight whose target has gone, and that has no fixed point, ends here; the coin stays
        // where it is.
        if (view == nullptr || (target == nullptr && !_hasTargetPoint)) {
            _move = false;
        } else {
            Engine::Transform* transform = view->GetTransform();
            const glm::vec3 goal = target != nullptr ? target->Position() : _targetPoint;
            const glm::vec3 offset = goal - transform->Position();
            const float distance = glm::length(offset);
            const float step = _coinConfig.Speed * deltaTime;
            // The last step lands on the goal exactly, which prevents overshooting and a division
            // by a zero distance. With a speed of 5 and a frame of 0.02 s the step is 0.1: a coin
            // 0.3 away moves to 0.2, and one 0.08 away is set on the goal.
            transform->SetPosition(distance <= step ? goal
                                                    : transform->Position() + offset / distance * step);
            if (glm::length(goal - transform->Position()) < EARN_ARRIVAL_DISTANCE) {
                StopDestination();
            }
        }
    }
    ModelWithView::Update(deltaTime);
}

void CoinModel::Jump(const glm::vec3& startPos) {
    SetPosition(startPos);
    CoinView* view = View();
    if (view == nullptr) {
        return;
    }
    const float dx = Random::Range(-_coinConfig.DropRange, _coinConfig.DropRange);
    const float dz = Random::Range(-_coinConfig.DropRange, _coinConfig.DropRange);
    // With a drop range of 2 and a start at x = 10, the coin lands between x = 8 and 12; z is
    // drawn separately, so the area is a square.
    const glm::vec3 landing(startPos.x + dx, GROUND_HEIGHT, startPos.z + dz);
    const float yaw = static_cast<float>(Random::Range(0, 360));
    Engine::Transform* transform = view->GetTransform();
    Engine::Ref<CoinView> viewRef(view);
    Engine::Tweens::CreateSequence()
        .Append(Engine::Tweens::Jump(transform, landing, _coinConfig.JumpForce, 1, _coinConfig.JumpTime))
        .Join(Engine::Tweens::Rotate(transform, {0.0f, yaw, 0.0f}, _coinConfig.JumpTime))
        .OnComplete([viewRef] {
            if (CoinView* landed = viewRef.Get()) {
                if (Engine::BoxCollider* box = landed->BoxCollider()) {
                    box->SetEnabled(true);
                }
            }
        })
        .SetTarget(this);
}

// A null target does nothing for Spend. For Earn it starts a flight that the next Update ends.
void CoinModel::DestinationTo(Engine::Transform* target, CoinBehaviorType behavior) {
    _behavior = behavior;
    if (behavior == CoinBehaviorType::Spend) {
        if (target != nullptr) {
            JumpIntoStation(target->Position());
        }
    } else if (behavior == CoinBehaviorType::Earn) {
        StartEarnFlight(target);
    }
}

void CoinModel::DestinationTo(const glm::vec3& target, CoinBehaviorType behavior) {
    _behavior = behavior;
    if (behavior == CoinBehaviorType::Spend) {
        JumpIntoStation(target);
    } else if (behavior == CoinBehaviorType::Earn) {
        // Flies towards the fixed point, or keeps following the target it had.
        if (!_target) {
            _targetPoint = target;
            _hasTargetPoint = true;
        }
        _move = true;
    }
}

void CoinModel::StartEarnFlight(Engine::Transform* target) {
    _target = target;
    _hasTargetPoint = false;
    _move = true;
}

void CoinModel::JumpIntoStation(const glm::vec3& target) {
    CoinView* view = View();
    if (view == nullptr) {
        return;
    }
    view->SetAlighment(Allighment::Vertical);
    // The tween is registered under the coin, so Destroy can kill it before its callback reaches a
    // parked coin.
    Engine::Tweens::Jump(view->GetTransform(), target, SPEND_JUMP_POWER, 1, SPEND_JUMP_TIME)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this] { StopDestination(); })
        .SetTarget(this);
}

void CoinModel::StopDestination() {
    if (_behavior == CoinBehaviorType::Spend) {
        if (_container != nullptr) {
            // The container may hold the last owner of the coin, so nothing here touches the coin
            // after this call.
            _container->Destroy(*this);
        } else {
            Destroy();
        }
    } else if (_behavior == CoinBehaviorType::Earn) {
        _move = false;
    }
}

void CoinModel::SetPosition(const glm::vec3& position) {
    if (CoinView* view = View()) {
        view->GetTransform()->SetPosition(position);
    }
}

void CoinModel::Destroy() {
    Engine::Tweens::Kill(this);
    _move = false;
    DestroyView();
}

void CoinModel::CollectCoin() {
    if (_collected) {
        return;
    }
    // Set before anything else, so a second contact during the calls below returns at once, and so
    // AutoCollect sees this coin as collected.
    _collected = true;
    // The container lets go of the coin below; it must live until this call ends.
    const auto self = shared_from_this();
    if (CoinView* view = View()) {
        if (Engine::BoxCollider* box = view->BoxCollider()) {
            box->SetEnabled(false);
        }
    }
    IGameServices& services = GameServices::Current();
    services.AddMoney(1);
    if (_container != nullptr) {
        _container->Destroy(*this);
    } else {
        Destroy();
    }
    services.PlaySound(GameSoundType::CoinIn, 1.0f, 1.0f);
    services.LightHaptic();
    // Raised after the coin has left the container's list and given up its view, so handlers must
    // not count on either.
    OnCollect.Invoke(this);
    GeneralTools::AppEventsProvider::TriggerEvent(GeneralTools::AppEvent(GameEvents::CollectMoney), {});
}

void CoinModel::OnContactEnter(Engine::Collider& collider) {
    if (collider.Layer() == static_cast<uint32_t>(GameLayers::PLAYER_LAYER)) {
        CollectCoin();
    }
}

}  // namespace Game::Scripts
