// Holds only what start-up needs of the map model so far: it is registered, started and updated.
#pragma once

#include "engine/core/Transform.h"
#include "framework/model/BaseModel.h"

namespace Game::Scripts {

// Places the current region's map under the scene root and owns the level's tile map.
class MapModel : public GeneralTools::Model::BaseModel {
public:
    // Places the map of the given region.
    void InitView(int /*region*/) {}
    // Starts the map's behaviours (enemy camp, tile map) once its stations are bound.
    void InitBehaviors() {}
    void OnLoad() {}
    // The placed map's transform, under which effects are shown; null while no map is placed.
    Engine::Transform* ViewTransform() const { return nullptr; }
};

}  // namespace Game::Scripts
