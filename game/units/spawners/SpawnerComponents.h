#pragma once

#include <memory>

#include "game/core/balance/InteractableObjectData.h"

namespace Game::Scripts {

class InteractableObjectModel;
class ResourceComponent;

// The behaviour of an object that brings characters onto the map, by its type: creature, day enemy,
// night enemy and station character; null for other types. The running game gives it to the objects.
std::shared_ptr<ResourceComponent> MakeSpawnerComponent(InteractableObjectModel& model,
                                                        const InteractableObjectData& data);

}  // namespace Game::Scripts
