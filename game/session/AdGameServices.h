#pragma once

#include "game/presentation/ads/IAdGame.h"

namespace Game::Scripts {

// The advertising front end's view of the running game: the game model's flags and safe area, its money
// and effects, and the HUD's container for the offers.
class AdGameServices final : public IAdGame {
public:
    // The UI root's child that holds the HUD's ad offer panels (the HUD's `_hudOffersContainer`).
    static constexpr const char* OFFERS_CONTAINER = "HudOffers";

    bool AllAdsRemoved() override;
    bool PlayerInSafeArea() override;
    void PayOffer(int soft) override;
    Engine::Transform* HudOffersContainer() override;
};

}  // namespace Game::Scripts
