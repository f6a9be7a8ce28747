#pragma once

#include "game/core/enums/UnitComponentType.h"

namespace Game::Scripts {

// A part of a character's view, found by its kind.
class IUnitViewComponent {
public:
    virtual ~IUnitViewComponent() = default;
    virtual UnitComponentType Type() const = 0;
};

}  // namespace Game::Scripts
