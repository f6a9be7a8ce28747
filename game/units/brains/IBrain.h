#pragma once

namespace Game::Scripts {

// Whatever performs brain actions; the actions ask it for what they need.
class IBrain {
public:
    virtual ~IBrain() = default;
};

}  // namespace Game::Scripts
