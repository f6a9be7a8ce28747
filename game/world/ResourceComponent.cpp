/*
 * Supplies what interactable objects have in common: a regrowth timer, the split of health changes
 * into gains and losses, and resource items taken from a pool and sent to the player. Update
 * drives the timer, whose completion calls the virtual CooldownComplete, so a derived class reacts
 * by overriding it. The stock and the flying items are independent: AddResources changes the
 * stock, while SpawnResources just launches views.
 */
#include "game/world/ResourceComponent.h"

#include "framework/pooling/Pool.h"
#include "framework/tools/Random.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/views/ResourceView.h"
#include "game/world/InteractableObjectModel.h"

namespace Game::Scripts {

using GeneralTools::Tools::Random;

ResourceComponent::ResourceComponent(InteractableObjectModel* model, const InteractableObjectData& data)
    : BaseComponentOf(model) {
    // Within a constructor this virtual call runs this class's version, not an override, and it
    // creates the timer that the other methods use without a null check.
    UpdateData(data);
}

ResourceComponent::~ResourceComponent() {
    if (_cooldown) {
        // The timer is shared through Cooldown and may outlive the component, while its handler
        // captures this.
        _cooldown->CompletedEvent.Remove(_cooldownHandler);
    }
}

ResourceComponent* ResourceComponent::UpdateData(const InteractableObjectData& data) {
    _data = data;
    if (_cooldown) {
        // The old timer is replaced, not reset: a countdown in progress is dropped, and whoever
        // kept the old pointer no longer follows this object.
        _cooldown->CompletedEvent.Remove(_cooldownHandler);
    }
    _cooldown = std::make_shared<GameProgress>(GameParamType::Timer, data.Cooldown, false);
    _cooldownHandler = _cooldown->CompletedEvent.Add([this] { CooldownComplete(); });
    _cooldown->Pause();
    return this;
}

void ResourceComponent::Update(float deltaTime) {
    if (_cooldown->GetState() == Progress::State::Active) {
        _cooldown->Change(deltaTime, true);
    }
}

void ResourceComponent::RestartCooldown() {
    // Reset runs the timer from 0; a zero cooldown completes within it, and the completed timer then
    // stays idle until the next restart.
    _cooldown->Reset();
}

void ResourceComponent::ChangeHealth(int amount) {
    if (amount > 0) {
        IncreaseHealth(amount);
    } else if (amount < 0) {
        // The loss is passed on with its negative sign.
        ReduceHealth(amount);
    }
}

void ResourceComponent::AddResources(GameParamType resource, int amount) {
    GameServices::Current().AddResource(resource, static_cast<float>(amount));
}

void ResourceComponent::SpawnResources(CollectableItemType item, int amount) {
    BaseInteractableObject* view = Model()->View();
    SpawnResources(item, amount, view != nullptr ? view->GetTransform()->Position() : glm::vec3(0.0f));
}

void ResourceComponent::SpawnResources(CollectableItemType item, int amount, const glm::vec3& position) {
    if (amount <= 0) {
        return;
    }
    IGameServices& services = GameServices::Current();
    Engine::Transform* player = services.PlayerTransform();
    for (int i = 0; i < amount; ++i) {
        ResourceView* view = GeneralTools::Pooling::Pool::Pop<ResourceView>(
            services.ResourceRoot(), true, true,
            [item](ResourceView& candidate) { return candidate.Type() == item; });
        // With no view from the pool the remaining items are skipped; those already launched fly
        // on.
        if (view == nullptr) {
            return;
        }
        view->GetTransform()->SetPosition(position);
        // The random offset spreads the items: from height 1 the jump point lies between 1.6 and
        // 2.1, up to 0.3 aside on each horizontal axis.
        const glm::vec3 jump = position + glm::vec3(Random::Range(-0.3f, 0.3f), Random::Range(0.6f, 1.1f),
                                                    Random::Range(-0.3f, 0.3f));
        view->Follow(player, jump, FLIGHT_TIME, FLIGHT_SPEED);
    }
}

}  // namespace Game::Scripts
