#pragma once

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Scripts {

// What the advertising front end asks of the running game; the composition layer answers, tests may
// answer themselves.
class IAdGame {
public:
    virtual ~IAdGame() = default;
    // The game flag that the purchase removing all ads sets.
    virtual bool AllAdsRemoved() = 0;
    virtual bool PlayerInSafeArea() = 0;
    // An offer's money: shown as a money effect over the player, then added.
    virtual void PayOffer(int soft) = 0;
    // Where the HUD's ad offer panels are placed.
    virtual Engine::Transform* HudOffersContainer() = 0;
};

}  // namespace Game::Scripts
