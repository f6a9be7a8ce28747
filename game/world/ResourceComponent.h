#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/model/BaseComponentOf.h"
#include "game/core/balance/InteractableObjectData.h"
#include "game/core/enums/CollectableItemType.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/numbers/GameProgress.h"

namespace Game::Scripts {

class InteractableObjectModel;

// Base of the behaviour of an interactable object: the regrowth timer, the dispatch of health changes,
// resources to the player's stock and flying resource items as a show.
class ResourceComponent : public GeneralTools::Model::BaseComponentOf<InteractableObjectModel> {
public:
    // Flight of a gathered item: jump height range over its start, time and follow speed.
    static constexpr float FLIGHT_TIME = 0.5f;
    static constexpr float FLIGHT_SPEED = 6.0f;

    ResourceComponent(InteractableObjectModel* model, const InteractableObjectData& data);
    ~ResourceComponent() override;

    // Takes the record and makes a new paused regrowth timer of its cooldown.
    virtual ResourceComponent* UpdateData(const InteractableObjectData& data);
    // Advances the regrowth timer while it runs.
    void Update(float deltaTime) override;

    // 0 does nothing, a gain goes to IncreaseHealth, a loss (negative) to ReduceHealth.
    virtual void ChangeHealth(int amount);
    virtual void AddResources(GameParamType resource, int amount);
    // amount items of the kind fly from the object's view to the player.
    virtual void SpawnResources(CollectableItemType item, int amount);
    // The same from position; nothing for an amount of 0 or less.
    virtual void SpawnResources(CollectableItemType item, int amount, const glm::vec3& position);
    virtual void IncreaseHealth(int /*amount*/) {}
    virtual void ReduceHealth(int /*amount*/) {}
    virtual void CooldownComplete() {}
    // The object leaves the map: what the component hooked outside its object is released.
    virtual void Dispose() {}
    // Daybreak reached an object that opens every night.
    virtual void OnDaybreak() {}

    const InteractableObjectData& Data() const { return _data; }
    const std::shared_ptr<GameProgress>& Cooldown() const { return _cooldown; }

protected:
    // Starts the regrowth countdown from 0.
    void RestartCooldown();

    Engine::Ref<Engine::Transform> _transform;
    InteractableObjectData _data;
    std::shared_ptr<GameProgress> _cooldown;

private:
    GeneralTools::Event<>::Id _cooldownHandler = 0;
};

}  // namespace Game::Scripts
