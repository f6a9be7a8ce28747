#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "game/presentation/windows/tabs/BaseTabContent.h"
#include "game/presentation/windows/tabs/PurchaseWaiterUI.h"
#include "game/presentation/windows/tabs/UpgradePointParamUI.h"

namespace Game::Scripts {

// The restaurant tab: a row per station progression of the fisherman, the kitchen, its tray and the
// delivery (made once, for the stations of the map the game starts on), and a row per unbuilt waiter post
// of the current map that sells its waiter (made again after every level change).
//
// Buying a waiter plays a short camera sequence with the window hidden and input paused: at 0.5 s the
// camera turns to the post, at 1.5 s the post is built, at 3.5 s the camera turns back to the player and at
// 4 s the window shows again and input comes back. A level change during it ends it at once: the post
// that was paid for is built, the camera goes back to the player, the window shows and input comes back.
class UpgradeCafeTabContent : public BaseTabContent {
public:
    static constexpr float TURN_TO_POST_SECONDS = 0.5f;
    static constexpr float BUILD_SECONDS = 1.0f;
    static constexpr float TURN_BACK_SECONDS = 2.0f;
    static constexpr float GIVE_BACK_SECONDS = 0.5f;

    void StartMe() override;
    void UpdateContent() override;

    const std::vector<Engine::Ref<UpgradePointParamUI>>& PointItems() const { return _pointItems; }
    const std::vector<Engine::Ref<PurchaseWaiterUI>>& WaitersItems() const { return _waitersItems; }
    // Whether a waiter purchase's camera sequence is playing.
    bool PlaysPurchase() const { return _purchasing.has_value(); }

    static constexpr auto Fields() {
        return std::tuple{Engine::Field("_contentContainer", &UpgradeCafeTabContent::_contentContainer)};
    }

protected:
    void OnDestroy() override;

private:
    void CheckWaiterComponents();
    void UpdatePointsParams();
    void LoadNextLevel();
    void ClearWaiterRows();
    void UnhookBuilds();
    void OnWaiterPurchase(PurchaseWaiterUI& row, StationKey point);
    // Ends a playing purchase sequence: the post built, the camera on the player, window and input back.
    void FinishPurchase();
    void SetWindowShown(bool shown);

    Engine::Ref<Engine::Transform> _contentContainer;
    std::vector<Engine::Ref<UpgradePointParamUI>> _pointItems;
    std::vector<Engine::Ref<PurchaseWaiterUI>> _waitersItems;
    std::vector<IRestaurantUpgrades::Unhook> _buildHooks;
    IRestaurantUpgrades::Unhook _levelHook;
    bool _started = false;
    // The post of the purchase whose sequence plays.
    std::optional<StationKey> _purchasing;
    Engine::Sequence _sequence;
};

}  // namespace Game::Scripts
