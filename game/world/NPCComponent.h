#pragma once

#include <memory>

#include "engine/tween/Tween.h"
#include "game/core/enums/GameFlag.h"
#include "game/core/enums/NPCType.h"
#include "game/core/enums/UnitState.h"
#include "game/world/ResourceComponent.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class NPCInteractableObject;

// A station character: the first time its tile opens, the blacksmith (or the instructor) walks to the
// workbench (the training place) and there grants one free upgrade of that kind; met in an earlier level,
// it stands at its station from the start. A map places it once: whichever of the tile map's copy and this
// character comes first sets the spawned flag.
class NPCComponent : public ResourceComponent {
public:
    // The game flags of each character.
    struct Flags {
        GameFlag Open;
        GameFlag Spawned;
        GameFlag Bonus;
    };
    static Flags FlagsOf(NPCType type);
    // Where the character stands: the point of the first station of its kind that has a view and its
    // upgrade component; null (logged) when the map has none.
    static Engine::Transform* ArrivalPoint(NPCType type);
    // Turns the view towards the world origin on the horizontal plane, in time seconds (0: at once).
    static Engine::Tween FaceOrigin(Engine::Transform& transform, float time);

    // Null (logged) when the view is not a station character's.
    static std::shared_ptr<NPCComponent> Create(InteractableObjectModel& model,
                                                const InteractableObjectData& data);

    NPCComponent(InteractableObjectModel* model, const InteractableObjectData& data,
                 NPCInteractableObject& view);
    ~NPCComponent() override;

    void Start() override;
    void Update(float deltaTime) override;
    void End() override;
    // The map goes: the turn tied to the view stops.
    void Dispose() override;

    UnitState State() const { return _state; }

private:
    void CreateUnitModel();
    void GiveBonus();
    void SetSpeed(float speed);

    Engine::Ref<NPCInteractableObject> _npcView;
    UnitState _state = UnitState::None;
    bool _hasNpcFlag = false;
    Engine::Tween _turn;
};

}  // namespace Game::Scripts
