#pragma once

namespace Game::Scripts {

// What the lose and reset windows ask of the running game: the money, the player's return and the restart
// of the level. The session hands its answer over when it sets the windows up; a window without one does
// nothing that needs the game.
class IWindowGame {
public:
    virtual ~IWindowGame() = default;

    // The current region's money.
    virtual float Money() = 0;
    // Spends nothing when the money is short.
    virtual void SpendMoney(float amount) = 0;
    virtual void RespawnPlayer() = 0;
    // The same region built anew behind the loading window.
    virtual void RestartLevel() = 0;
};

}  // namespace Game::Scripts
