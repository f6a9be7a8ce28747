#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/BaseUIBehaviour.h"
#include "game/core/interfaces/IRestaurantUpgrades.h"
#include "game/core/interfaces/IUpgradeShop.h"

namespace Game::Scripts {

// The panel a tab shows. The window hands every panel the running game before the tabs start; a panel
// makes its rows in StartMe and redraws them in UpdateContent.
class BaseTabContent : public Plugins::GeneralTools::Scripts::UI::BaseUIBehaviour {
public:
    // window: the scene object of the window the panel is part of.
    void Bind(Engine::SceneObject* window, std::shared_ptr<IUpgradeShop> shop,
              std::shared_ptr<IRestaurantUpgrades> restaurant) {
        _window = Engine::Ref<Engine::SceneObject>(window);
        _shop = std::move(shop);
        _restaurant = std::move(restaurant);
    }
    // Redraws every row from the game's current state.
    virtual void UpdateContent() {}

protected:
    Engine::Ref<Engine::SceneObject> _window;
    std::shared_ptr<IUpgradeShop> _shop;
    std::shared_ptr<IRestaurantUpgrades> _restaurant;
};

}  // namespace Game::Scripts
