// Holds only what start-up and the saved game need of the station registry so far: the saved station list.
#pragma once

#include <memory>
#include <vector>

#include "game/core/ModelsContainer.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

// The registry of the map's stations, saved with the game and kept across level changes.
class BasePointContainer : public ModelsContainer<BasePointModel> {
public:
    const std::vector<std::shared_ptr<BasePointModel>>& GetAll() const { return All; }
    // Takes over the loaded station list as it is.
    void CopyFrom(const BasePointContainer& source) { All = source.All; }
};

}  // namespace Game::Scripts
