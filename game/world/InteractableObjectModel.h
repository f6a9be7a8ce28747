#pragma once

#include <functional>
#include <memory>

#include "framework/events/AppEventsProvider.h"
#include "framework/model/ModelWithView.h"
#include "game/core/balance/InteractableObjectData.h"
#include "game/core/enums/InteractableObjectType.h"
#include "game/presentation/views/BaseInteractableObject.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Game::Scripts {

class HealthComponent;
class ResourceComponent;

// One object standing on an opened tile: its balance record, its health (trees, stones and iron) and its
// behaviour component. It opens at once, after a delay or at nightfall as its record says; once open, the
// player's tool hits wear it down. Objects are not saved: they are rebuilt from the map whenever their tile
// opens.
class InteractableObjectModel : public GeneralTools::Model::ModelWithView<BaseInteractableObject> {
public:
    // Makes the behaviour of the objects that bring characters (creatures, enemies, station characters),
    // which lives above the world; null when there is none for the type.
    using CharacterComponents = std::function<std::shared_ptr<ResourceComponent>(
        InteractableObjectModel& model, const InteractableObjectData& data)>;
    // Set once by the running game; without it such objects have no behaviour.
    static void SetCharacterComponents(CharacterComponents factory) {
        _characterFactory = std::move(factory);
    }

    ~InteractableObjectModel() override;

    // Takes the record of the view's object type, creates the type's components and waits for the record's
    // opening trigger (opening at once where it says so). The view must be bound first.
    BaseModel* Init() override;
    // Shows the object: the view's hook, then every component starts.
    void Open();
    // Leaves the event bus; components, tweens and pending invocations are left as they are.
    void Dispose();
    // The object leaves the map: it leaves the event bus and its character behaviour lets go of what it
    // hooked (the player's death, its character).
    void DisposeComponents();
    InteractableObjectModel* SetId(int id) {
        _id = id;
        return this;
    }

    // The record, or null when the balance has none for the type.
    const InteractableObjectData* Data() const { return _hasData ? &_data : nullptr; }
    int Id() const { return _id; }
    InteractableObjectType ObjectType() const { return _objectType; }
    bool IsOpened = false;
    HealthComponent* Health() const { return _healthComponent.get(); }
    ResourceComponent* Resource() const { return _resourceComponent.get(); }

    // The reach zone's handlers: the object is handed to the player's unit and taken back (a missing
    // collider is accepted).
    void OnInteractiveZoneEnter(Engine::Collider* collider);
    void OnInteractiveZoneExit(Engine::Collider* collider);
    // One hit of the player's tool, worth the player's level of the tool in hand.
    void OnToolHit(Engine::Collider* collider);

private:
    void SubscribeOnTrigger();
    void OnActionEvent(const GeneralTools::AppEvent& action,
                       const GeneralTools::AppEventParameters& parameters);
    void CreateComponents();
    void AddHealth();
    void InitResourceComponent(std::shared_ptr<ResourceComponent> component);
    void OnHealthIsOver();
    void Unsubscribe();
    // The hit's damage from the tool in hand.
    int ToolDamage() const;

    InteractableObjectData _data;
    bool _hasData = false;
    std::shared_ptr<HealthComponent> _healthComponent;
    std::shared_ptr<ResourceComponent> _resourceComponent;
    // Not the resource component: tool hits do not reach it.
    std::shared_ptr<ResourceComponent> _characterComponent;
    static inline CharacterComponents _characterFactory;
    int _id = 0;
    InteractableObjectType _objectType = InteractableObjectType::None;
    GeneralTools::AppEventsProvider::ActionEvent::Id _busHandler = 0;
    // Kept to unhook from the view's zone when the model goes.
    Engine::Ref<InteractiveZone> _zone;
    GeneralTools::Event<Engine::Collider*>::Id _zoneEnter = 0;
    GeneralTools::Event<Engine::Collider*>::Id _zoneExit = 0;
};

}  // namespace Game::Scripts
