/*
 * Follows the player's level and pays out the balance's reward for it. A level change looks up the
 * pending record; opening copies it to the revealed record, and Reveal shows its entries one at a
 * time. Close stops the reveal, pays the revealed record, returns the entries to the pool and
 * gives input back. The pending record can change while the window is open, so payment uses the
 * revealed one.
 */
#include "game/presentation/windows/LevelUpWindow.h"

#include <utility>

#include "engine/async/Awaitables.h"
#include "engine/async/Routines.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/pooling/Pool.h"
#include "framework/ui/GameUI.h"
#include "game/core/BalanceAccess.h"
#include "game/presentation/overlays/ResourceBubblesContainer.h"

namespace Game::Scripts {

using GeneralTools::Pooling::Pool;

void LevelUpWindow::SetServices(std::shared_ptr<IWindowServices> services) {
    _services = std::move(services);
}

void LevelUpWindow::Init() {
    if (Plugins::GeneralTools::Scripts::UI::BaseButton* claim = _claimRewardButton.Get()) {
        claim->SetCallback([this] { OnClaimRewardButtonClicked(); });
    }
    BaseWindow::Init();
}

void LevelUpWindow::BindPlayerLevel() {
    auto level = _services ? _services->RegionParam(GameParamType::PlayerLevel) : nullptr;
    // The same parameter keeps its subscription, so a repeated call does not add a second handler.
    if (level == _playerLevel) {
        return;
    }
    // This must come before the assignment: the handler can only be removed from the parameter it
    // was added to.
    UnbindPlayerLevel();
    _playerLevel = std::move(level);
    if (_playerLevel) {
        _levelHandler = _playerLevel->LevelChanged.Add([this] { OnPlayerLevelChanged(); });
    }
}

void LevelUpWindow::UnbindPlayerLevel() {
    if (_playerLevel) {
        _playerLevel->LevelChanged.Remove(_levelHandler);
        _levelHandler = 0;
    }
    _playerLevel.reset();
}

void LevelUpWindow::OnPlayerLevelChanged() {
    GetLevelUpReward();
    if (HasLevelReward() && !IsOpened() && !_revealing) {
        OpenRewards();
    }
}

void LevelUpWindow::GetLevelUpReward() {
    _levelUpReward.reset();
    if (!_playerLevel) {
        return;
    }
    for (const LevelUpReward& record : CurrentBalance().LevelUpRewards) {
        // The level must match exactly: with records for levels 2 and 5, level 4 leaves nothing
        // pending.
        if (record.Level == _playerLevel->Level()) {
            _levelUpReward = record;
            return;
        }
    }
}

void LevelUpWindow::OpenRewards() {
    if (!_levelUpReward || !_services) {
        return;
    }
    _services->SetInput(false);
    if (Plugins::GeneralTools::Scripts::UI::BaseButton* claim = _claimRewardButton.Get()) {
        // The button is scaled to zero and stays active; Reveal tweens it back to full size after
        // the last entry.
        claim->CachedTransform()->SetLocalScale(glm::vec3(0.0f));
    }
    Open();
    _revealedReward = _levelUpReward;
    // Each opening needs a fresh source, since the one cancelled by the previous Close would stop
    // this reveal too.
    _revealCancel = Engine::CancelSource{};
    _revealing = true;
    Engine::Routines::Start(Reveal(_revealedReward->Rewards), _revealCancel.Token());
}

// The list is taken by value: the coroutine keeps its own copy across its waits, while Close
// empties the revealed record.
Engine::Task LevelUpWindow::Reveal(std::vector<ResourceValue> rewards) {
    _revealing = true;
    for (const ResourceValue& value : rewards) {
        RewardUI* entry = Pool::Pop<RewardUI>(_rewardContainer.Get(), true, true);
        if (entry == nullptr) {
            continue;
        }
        _rewardUis.emplace_back(entry);
        entry->SetResourceValue(value);
        // The duration is in seconds: 0.25 gives a wait of 250 ms before the next entry.
        co_await Engine::WaitRealMilliseconds(static_cast<int>(entry->AmountAnimationDuration() * 1000.0f));
    }
    if (Plugins::GeneralTools::Scripts::UI::BaseButton* claim = _claimRewardButton.Get()) {
        Engine::Tweens::Scale(claim->CachedTransform(), 1.0f, _showButtonDelay)
            .SetEase(Engine::Ease::OutBack);
    }
    _revealing = false;
}

void LevelUpWindow::Close() {
    // A close during the reveal stops it; the record it opened with is still paid in full.
    _revealCancel.Cancel();
    _revealing = false;
    // Payment comes before ParkEntries because the money icons take their start from the entries'
    // places on screen.
    ClaimRewards();
    _levelUpReward.reset();
    ParkEntries();
    if (_services) {
        _services->SetInput(true);
    }
    BaseWindow::Close();
    ClosedEvent.Invoke();
}

void LevelUpWindow::ClaimRewards() {
    if (!_revealedReward || !_services) {
        return;
    }
    // The record is emptied before anything is paid, so a second Close finds none and pays
    // nothing.
    const LevelUpReward claimed = *std::exchange(_revealedReward, std::nullopt);
    FlyMoney(claimed);
    for (const ResourceValue& reward : claimed.Rewards) {
        _services->AddResource(reward.ResourceType, static_cast<float>(reward.Value));
    }
}

void LevelUpWindow::FlyMoney(const LevelUpReward& claimed) {
    ResourceBubblesContainer* bubbles = GeneralTools::UI::GameUI::Get<ResourceBubblesContainer>();
    if (bubbles == nullptr) {
        return;
    }
    for (size_t i = 0; i < claimed.Rewards.size(); ++i) {
        const ResourceValue& reward = claimed.Rewards[i];
        if (reward.ResourceType != GameParamType::Soft) {
            continue;
        }
        // From the money's own entry; a reveal closed early may not have shown it yet.
        const RewardUI* entry = i < _rewardUis.size() ? _rewardUis[i].Get() : nullptr;
        const auto* rect = entry != nullptr ? entry->GetComponent<Engine::RectTransform>() : nullptr;
        if (rect != nullptr) {
            const auto corners = rect->WorldCorners();
            // Corners 0 and 2 are opposite, so half their sum is the entry's centre: (100, 40) and
            // (180, 100) give (140, 70).
            bubbles->Show(BubbleTypes::Soft, static_cast<float>(reward.Value),
                          (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f);
        } else {
            bubbles->Show(BubbleTypes::Soft, reward.Value);
        }
    }
}

void LevelUpWindow::ParkEntries() {
    for (const Engine::Ref<RewardUI>& entry : _rewardUis) {
        // An entry destroyed in the meantime is skipped; only live ones go back to the pool.
        if (RewardUI* alive = entry.Get()) {
            Pool::PushToPool<RewardUI>(alive);
        }
    }
    _rewardUis.clear();
}

void LevelUpWindow::OnDestroy() {
    // The reveal and the level handler both use this window, so both are ended before it goes.
    _revealCancel.Cancel();
    UnbindPlayerLevel();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::LevelUpWindow)
