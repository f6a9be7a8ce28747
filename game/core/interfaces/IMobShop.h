#pragma once

namespace Game::Scripts {

// The soldier shop as the army buttons window sees it.
class IMobShop {
public:
    virtual ~IMobShop() = default;

    // The shop stands, is built and not broken, so it can sell.
    virtual bool CanSell() const = 0;
    // Its barracks has a slot for one more soldier.
    virtual bool HasFreeSlot() const = 0;
    // The soldiers of the player's side now in the soldier container.
    virtual int PlayerSoldiers() const = 0;
};

}  // namespace Game::Scripts
