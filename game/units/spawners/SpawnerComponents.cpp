/*
 * Picks the component class that fits a map object's type and returns it as the common base. A
 * type without a case here gets null, so a new kind of spawner needs its own case.
 */
#include "game/units/spawners/SpawnerComponents.h"

#include "game/units/spawners/DayEnemyComponent.h"
#include "game/units/spawners/NeutralMobComponent.h"
#include "game/units/spawners/NightEnemyComponent.h"
#include "game/world/InteractableObjectModel.h"
#include "game/world/NPCComponent.h"

namespace Game::Scripts {

std::shared_ptr<ResourceComponent> MakeSpawnerComponent(InteractableObjectModel& model,
                                                        const InteractableObjectData& data) {
    switch (model.ObjectType()) {
        case InteractableObjectType::NeutralMob:
            return std::make_shared<NeutralMobComponent>(&model, data);
        case InteractableObjectType::DayEnemy:
            return std::make_shared<DayEnemyComponent>(&model, data);
        case InteractableObjectType::NightEnemy:
            return std::make_shared<NightEnemyComponent>(&model, data);
        // Made by its own factory function, whose result is passed on as it is.
        case InteractableObjectType::NPC:
            return NPCComponent::Create(model, data);
        default:
            return nullptr;
    }
}

}  // namespace Game::Scripts
