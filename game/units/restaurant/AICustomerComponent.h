#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/events/Event.h"
#include "framework/model/BaseComponentOf.h"
#include "game/core/balance/AICustomerConfig.h"
#include "game/core/enums/AICustomerState.h"
#include "game/core/interfaces/IRestaurantCustomer.h"

namespace Engine {
class NavMeshAgent;
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class CustomerPlace;
class UnitModel;

// A restaurant customer: walks to its seat, sits until its table sends it away, walks to the exit and
// leaves 2 s after arriving there.
class AICustomerComponent : public GeneralTools::Model::BaseComponentOf<UnitModel>,
                            public IRestaurantCustomer,
                            public std::enable_shared_from_this<AICustomerComponent> {
public:
    static constexpr float DESTROY_DELAY = 2.0f;
    static constexpr float SEAT_ARRIVAL = 0.01f;
    static constexpr float EXIT_ARRIVAL = 0.1f;

    explicit AICustomerComponent(UnitModel* model);

    void SetCustomerPlace(const std::shared_ptr<CustomerPlace>& customerPlace);
    void SetState(AICustomerState state);
    AICustomerState State() const { return _state; }
    // Where the customer goes when its table lets it go; none leaves it where it stands.
    void SetExitPoint(Engine::Transform* exit) { _customerOutPoint = Engine::Ref<Engine::Transform>(exit); }
    void SetDestinationTo(Engine::Transform* target);
    void BoostSpeed(float k, float time);
    void Update(float deltaTime) override;
    void End() override;

    // IRestaurantCustomer
    void PlayAnimation(UnitAnimationType type) override;
    void Comeback() override;

    UnitModel* GetUnitModel() const { return Model(); }
    // Raised once, 2 s after the customer reached the exit: its group removes it.
    GeneralTools::Event<AICustomerComponent*> Departed;

private:
    bool Arrived(float threshold) const;
    void LookAt(const glm::vec3& target);
    void StartDeparture();

    AICustomerState _state = AICustomerState::None;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    std::weak_ptr<CustomerPlace> _customerPlace;
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::Transform> _customerOutPoint;
    AICustomerConfig _config;
    // The departure and the speed boost run on tweens tied to this id, killed at End.
    std::shared_ptr<int> _tweenId = std::make_shared<int>(0);
    bool _departing = false;
};

}  // namespace Game::Scripts
