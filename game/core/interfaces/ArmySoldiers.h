#pragma once

#include <memory>

#include "game/core/interfaces/IArmySoldiers.h"

namespace Game::Scripts {

// Where the stations find the running game's soldiers; held until an engine reset, which forgets it at an
// engine reset.
class ArmySoldiers {
public:
    static void Set(const std::shared_ptr<IArmySoldiers>& soldiers) { _current = soldiers; }
    // The soldiers of the running game, or null while there is none.
    static std::shared_ptr<IArmySoldiers> Current() { return _current; }
    static void Reset() { _current.reset(); }

private:
    static inline std::shared_ptr<IArmySoldiers> _current;
};

}  // namespace Game::Scripts
