#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/events/Event.h"
#include "framework/model/ModelWithView.h"
#include "game/core/balance/CoinConfig.h"
#include "game/core/enums/CoinBehaviorType.h"
#include "game/presentation/views/CoinView.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Game::Scripts {

class CoinContainerBase;

// One coin in the world, worth one unit of money to the player who walks into it. A dropped coin jumps to a
// spot beside where it fell and can be collected once it has landed; an Earn coin flies to the player, a
// Spend coin jumps into a station and is gone. Its container creates it, hands it its view and destroys it.
class CoinModel : public GeneralTools::Model::ModelWithView<CoinView> {
public:
    // Raised once, when the coin is collected.
    GeneralTools::Event<CoinModel*> OnCollect;

    bool Collected() const { return _collected; }
    bool IsMoving() const { return _move; }
    CoinBehaviorType Behavior() const { return _behavior; }

    // The container that owns the coin; it destroys the coin when it is collected or has arrived.
    void SetContainer(CoinContainerBase* container) { _container = container; }

    // A view from the pool under root, scale one.
    CoinModel* SpawnView(Engine::Transform* root, bool activate);
    BaseModel* Start() override;
    // The Earn flight, then the components and timed invocations.
    void Update(float deltaTime) override;

    // Drops the coin at startPos: it jumps to a random spot within the drop range and lands on the ground,
    // where its trigger is switched on.
    void Jump(const glm::vec3& startPos);
    void DestinationTo(Engine::Transform* target, CoinBehaviorType behavior);
    void DestinationTo(const glm::vec3& target, CoinBehaviorType behavior);
    // Ends a flight: a Spend coin is destroyed, an Earn coin stops where it is.
    void StopDestination();
    void SetPosition(const glm::vec3& position);
    // Kills the coin's tweens, clears its view and parks it.
    void Destroy();
    // Credits the coin once; a second call (a second contact in the same step) does nothing.
    void CollectCoin();

    // A collider entered the coin's trigger: the player's collects it.
    void OnContactEnter(Engine::Collider& collider);

private:
    void StartEarnFlight(Engine::Transform* target);
    void JumpIntoStation(const glm::vec3& target);

    CoinBehaviorType _behavior = CoinBehaviorType::None;
    CoinConfig _coinConfig;
    Engine::Ref<Engine::Transform> _target;
    glm::vec3 _targetPoint{0.0f};
    bool _hasTargetPoint = false;
    bool _move = false;
    bool _collected = false;
    CoinContainerBase* _container = nullptr;
};

}  // namespace Game::Scripts
