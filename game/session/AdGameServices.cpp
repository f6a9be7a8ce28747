/*
 * Answers the advertising code from live game state: each call looks the game model or the HUD up
 * afresh and keeps nothing between calls. With no game model the questions answer false and a
 * payment does nothing.
 */
#include "game/session/AdGameServices.h"

#include <glm/vec3.hpp>

#include "engine/core/Format.h"
#include "framework/model/Models.h"
#include "framework/ui/GameUI.h"
#include "game/presentation/fx/MoneyFX.h"
#include "game/presentation/hud/Hud.h"
#include "game/presentation/hud/HudInventory.h"
#include "game/presentation/hud/TextParamUI.h"
#include "game/presentation/views/UnitView.h"
#include "game/session/GameModel.h"
#include "game/session/GameWindows.h"
#include "game/units/UnitModel.h"

namespace Game::Scripts {

using GeneralTools::Model::Models;

bool AdGameServices::AllAdsRemoved() {
    const auto game = Models::Get<GameModel>();
    return game && game->Flags.Has(GameFlag::AllAdsRemoved);
}

bool AdGameServices::PlayerInSafeArea() {
    const auto game = Models::Get<GameModel>();
    return game && game->PlayerInSafeArea();
}

// The floating text needs the player's view and is skipped without one, but the money is credited
// either way. A soft of 250 shows "$250" half a unit above the player and adds 250.0.
void AdGameServices::PayOffer(int soft) {
    const auto game = Models::Get<GameModel>();
    if (!game) {
        return;
    }
    UnitView* view = game->Player() ? game->Player()->View() : nullptr;
    if (view != nullptr) {
        game->ShowFxWithText<MoneyFX>(Engine::Format("${0}", soft),
                                      view->GetTransform()->Position() + glm::vec3(0.0f, 0.5f, 0.0f));
    }
    game->AddMoney(static_cast<float>(soft));
}

// The HUD's own container wins. The search by name runs when there is no Hud or its container is
// null, and the result is null when there is no UI root either.
Engine::Transform* AdGameServices::HudOffersContainer() {
    if (auto* hud = dynamic_cast<Hud*>(GameWindows::Hud()); hud != nullptr && hud->HudOffersContainer()) {
        return hud->HudOffersContainer();
    }
    // A scene without the HUD (a test's) still finds the container by its name.
    Engine::Transform* root = GeneralTools::UI::GameUI::Root();
    return root != nullptr ? root->Find(OFFERS_CONTAINER) : nullptr;
}

}  // namespace Game::Scripts
