#pragma once

#include "engine/core/Ref.h"
#include "game/presentation/views/FishingInteractableObject.h"
#include "game/presentation/views/InteractiveZone.h"
#include "game/world/ResourceComponent.h"

namespace Game::Scripts {

// A fishing spot: a player who stands still in it for two seconds casts, catches one to three fish 0.6 s
// later, and the spot vanishes 1.2 s after the cast until its cooldown has passed. After a catch the
// player must leave and come back (or the spot must reappear) to fish again. Tool hits change nothing.
class FishingComponent : public ResourceComponent {
public:
    // Seconds of standing still before the cast.
    static constexpr float DELAY = 2.0f;
    // Seconds from the cast to the catch and to the spot's vanishing.
    static constexpr float CATCH_TIME = 0.6f;
    static constexpr float END_TIME = 1.2f;
    // The player's animation layer of the fishing pose.
    static constexpr int FISHING_LAYER = 3;
    static constexpr float POPUP_HEIGHT = 0.9f;

    // The view must be a FishingInteractableObject; the constructor throws std::bad_cast otherwise.
    FishingComponent(InteractableObjectModel* model, const InteractableObjectData& data);
    ~FishingComponent() override;

    void Start() override;
    // Counts the player's idle time while the player is in the spot.
    void Update(float deltaTime) override;
    // The cast: the fishing animation, the catch after 0.6 s and the end after 1.2 s.
    void Execute();
    // The spot vanishes: the player is released and the regrowth timer runs.
    void End() override;
    void ChangeHealth(int /*amount*/) override {}
    void ReduceHealth(int /*amount*/) override {}
    void CooldownComplete() override;

    bool PlayerInZone() const { return _playerInZone; }
    float TimeOut() const { return _timeOut; }

private:
    void SpawnResources();
    void ShowPopup(int amount);
    void EnterZone(Engine::Collider* collider);
    void ExitZone(Engine::Collider* collider);

    // Held as a handle: a catch lands 0.6 s after the cast, by when the spot's view may be gone.
    Engine::Ref<FishingInteractableObject> _pointView;
    Engine::Ref<InteractiveZone> _zone;
    GeneralTools::Event<Engine::Collider*>::Id _enterHandler = 0;
    GeneralTools::Event<Engine::Collider*>::Id _exitHandler = 0;
    bool _playerInZone = false;
    float _timeOut = DELAY;
};

}  // namespace Game::Scripts
