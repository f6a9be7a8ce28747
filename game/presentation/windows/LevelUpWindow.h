#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/async/CancelToken.h"
#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseWindow.h"
#include "game/core/balance/LevelUpReward.h"
#include "game/core/interfaces/IWindowServices.h"
#include "game/core/numbers/GameParam.h"
#include "game/presentation/windows/RewardUI.h"

namespace Game::Scripts {

// Shows the rewards of the player level just reached, one after another, and adds them to the stock when
// it closes. It opens by itself when the level rises to one with rewards, unless it is open already. The
// claim is the record the reveal opened with, paid in full once, also when the window closes before the
// reveal has finished (the reveal stops there).
class LevelUpWindow : public GeneralTools::UI::BaseWindow {
public:
    using BaseWindow::Open;

    // The running game's answers; without them the window opens nothing.
    void SetServices(std::shared_ptr<IWindowServices> services);
    // Wires the claim button.
    void Init() override;
    // Listens to the current region's player level (a new region has its own). Called at every level
    // start, after loading: the level a saved game comes back with is no rise.
    void BindPlayerLevel();
    // The pending record: the balance's rewards for the player level, or none.
    void GetLevelUpReward();
    bool HasLevelReward() const { return _levelUpReward.has_value(); }
    // Input off, the claim button hidden, the window open, then the rewards one by one and the button.
    void OpenRewards();
    void OnClaimRewardButtonClicked() { Close(); }
    // Pays the revealed record, forgets the pending one, parks the entries and gives input back.
    void Close() override;

    bool Revealing() const { return _revealing; }
    // Raised once the window has closed (its record paid).
    GeneralTools::Event<> ClosedEvent;
    const std::vector<Engine::Ref<RewardUI>>& Entries() const { return _rewardUis; }
    Plugins::GeneralTools::Scripts::UI::BaseButton* ClaimButton() const { return _claimRewardButton.Get(); }

    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseWindow::Fields(),
            std::tuple{Engine::Field("_claimRewardButton", &LevelUpWindow::_claimRewardButton),
                       Engine::Field("_rewardContainer", &LevelUpWindow::_rewardContainer),
                       Engine::Field("_showButtonDelay", &LevelUpWindow::_showButtonDelay)});
    }

protected:
    void OnDestroy() override;

private:
    void UnbindPlayerLevel();
    void OnPlayerLevelChanged();
    Engine::Task Reveal(std::vector<ResourceValue> rewards);
    void ClaimRewards();
    // Money icons fly to the HUD from the money entries of the claimed record.
    void FlyMoney(const LevelUpReward& claimed);
    void ParkEntries();

    Engine::Ref<Plugins::GeneralTools::Scripts::UI::BaseButton> _claimRewardButton;
    Engine::Ref<Engine::Transform> _rewardContainer;
    float _showButtonDelay = 0.3f;
    std::vector<Engine::Ref<RewardUI>> _rewardUis;
    std::shared_ptr<IWindowServices> _services;
    std::shared_ptr<GameParam> _playerLevel;
    GeneralTools::Event<>::Id _levelHandler = 0;
    std::optional<LevelUpReward> _levelUpReward;
    // What the open window shows and pays at its close.
    std::optional<LevelUpReward> _revealedReward;
    bool _revealing = false;
    Engine::CancelSource _revealCancel;
};

}  // namespace Game::Scripts
