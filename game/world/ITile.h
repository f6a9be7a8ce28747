#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "framework/events/Event.h"
#include "game/core/balance/CostData.h"
#include "game/core/save/TileData.h"
#include "game/world/TileState.h"

namespace Game::Scripts {

// A ground tile as the rest of the game sees it.
class ITile {
public:
    virtual ~ITile() = default;

    virtual int Id() const = 0;
    // Metres: the vertical size of the tile's collider.
    virtual float Height() const = 0;
    virtual glm::vec3 Position() const = 0;
    virtual TileState State() const = 0;
    // The live cost: the record's own list, lowered as payments arrive.
    virtual std::vector<CostData>& Cost() = 0;
    virtual const std::shared_ptr<TileData>& Data() const = 0;

    virtual void SetId(int id) = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    // Unhooks the tile from its pad and ends its paying-in zone.
    virtual void Dispose() = 0;

    GeneralTools::Event<ITile*> OnTileOpen;
    GeneralTools::Event<ITile*> OnTileClosed;
};

}  // namespace Game::Scripts
