/*
 * Drives the main HUD: counters, level, day cycle, inventory and buttons. Init wires the buttons,
 * subscribes to events and draws the level, then hands over to the base; Open binds the currency
 * counters. From then on events drive it: a finished experience bubble redraws the level and its
 * bar, a settings change redraws the vibration button. The handlers capture this, so OnDestroy
 * removes them through Unhook.
 */
#include "game/presentation/hud/Hud.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ui/GameUI.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/save/GameSettings.h"
#include "game/core/sprites/GameResourcesTools.h"
#include "game/presentation/hud/HudGame.h"
#include "game/presentation/hud/HudInventory.h"
#include "game/presentation/hud/TextParamUI.h"
#include "game/presentation/overlays/ResourceBubblesContainer.h"
#include "game/presentation/windows/SettingsWindow.h"

namespace Game::Scripts {

void Hud::Init() {
    IHudGame& game = HudGame::Current();
    // Hooked before InitLevelProgression, which may already open the level-up window: its closing
    // has to clear the flag that is set there. The event is null when the game offers none.
    _levelUpClosed = game.LevelUpWindowClosed();
    if (_levelUpClosed != nullptr) {
        _levelUpClosedHook = _levelUpClosed->Add([this] { _levelUpWindowIsOpen = false; });
    }
    // Must come before BaseHud::Init, which sets up only the elements collected by then.
    CollectHudElements();
    SetId(_hudId);
    if (auto* dayCycle = _dayCycleUi.Get()) {
        dayCycle->StartMe();
    }
    if (auto* inventory = _hudInventory.Get()) {
        inventory->Init();
    }
    InitLevelProgression();
    if (auto* vibration = _vibrationButton.Get()) {
        vibration->Callback = [this] { OnPressedVibrationButton(); };
    }
    // The settings can turn vibration on and off elsewhere too: the toggle follows every change.
    _settingsHook = GameSettings::SoundChangedEvent().Add([this] { RedrawVibrationButton(); });
    RedrawVibrationButton();
    if (auto* add = _addResourcesButton.Get()) {
        add->Callback = [this] { AddResources(); };
    }
    if (auto* settings = _settingsButton.Get()) {
        settings->Callback = [] { OpenSettingsWindow(); };
    }
    BaseHud::Init();
}

GeneralTools::UI::BaseUI& Hud::Open() {
    // Bound again at each opening, before the base opens the screen, so the counters refer to the
    // parameters the game holds at that moment.
    InitParams();
    return BaseHud::Open();
}

void Hud::InitParams() {
    IHudGame& game = HudGame::Current();
    if (auto* soft = _soft.Get()) {
        soft->SetParam(game.Param(GameParamType::Soft));
    }
    if (auto* hard = _hard.Get()) {
        hard->SetParam(game.Param(GameParamType::Hard));
    }
}

void Hud::InitLevelProgression() {
    IHudGame& game = HudGame::Current();
    // Each value is fetched before its redraw, which reads the field. Without a level the text is
    // left as it is; without a progress the bar is set to 0.
    _playerLevel = game.Param(GameParamType::PlayerLevel);
    RedrawCurrentLevel();
    _playerLevelProgress = game.Progress(GameParamType::PlayerLevel);
    RedrawLevelProgress();
    _bubbles =
        Engine::Ref<ResourceBubblesContainer>(GeneralTools::UI::GameUI::Get<ResourceBubblesContainer>());
    if (auto* bubbles = _bubbles.Get()) {
        _bubbleHook = bubbles->BubbleComplete.Add([this](BubbleTypes type) { OnBubbleComplete(type); });
    }
}

void Hud::RedrawCurrentLevel() {
    if (auto* level = _level.Get(); level != nullptr && _playerLevel) {
        level->SetText(std::to_string(_playerLevel->Level()));
    }
    IHudGame& game = HudGame::Current();
    // The flag keeps a second experience bubble from opening the window again while the reward is
    // still pending. It is set before the call, so a redraw during the opening already finds it
    // set, and the closed event hooked in Init clears it.
    if (game.LevelUpRewardPending() && !_levelUpWindowIsOpen) {
        _levelUpWindowIsOpen = true;
        game.OpenLevelUpWindow();
    }
}

void Hud::RedrawLevelProgress() {
    if (auto* bar = _levelProgress.Get()) {
        bar->SetFillAmount(_playerLevelProgress ? _playerLevelProgress->ProgressValue() : 0.0f);
    }
}

// The level and its bar follow the finished bubble, not the change of the value itself; bubbles of
// other types change nothing here. Redrawing the level may also open the level-up window.
void Hud::OnBubbleComplete(BubbleTypes type) {
    if (type == BubbleTypes::Experience) {
        RedrawCurrentLevel();
        RedrawLevelProgress();
    }
}

void Hud::OnPressedVibrationButton() {
    GameSettings& settings = GameSettings::Instance();
    settings.SetVibration(!settings.IsVibrationOff());
    RedrawVibrationButton();
}

void Hud::RedrawVibrationButton() {
    auto* button = _vibrationButton.Get();
    // The sprite goes on the image of the button's own object; without a button or an image there
    // is nothing to draw.
    auto* image = button != nullptr ? button->Owner()->GetComponent<Engine::UiImage>() : nullptr;
    if (image != nullptr) {
        image->SetSprite(GameResourcesTools::GetSprite(
            GameSettings::Instance().IsVibrationOff() ? "HapticOff" : "HapticOn"));
    }
}

void Hud::OpenSettingsWindow() {
    // A window that is already open is left alone.
    if (auto* window = GeneralTools::UI::GameUI::Get<SettingsWindow>();
        window != nullptr && !window->IsOpened()) {
        window->Open();
    }
}

void Hud::AddResources() {
    const GameBalance* balance = GameBalance::Instance();
    if (balance == nullptr) {
        return;
    }
    // Each configured entry gets the same amount, so a resource type listed twice would be raised
    // twice.
    for (const auto& config : balance->ResourceConfigs) {
        HudGame::Current().AddResource(config.ResourceType, ADDED_RESOURCES);
    }
}

void Hud::Unhook() {
    if (auto* bubbles = _bubbles.Get()) {
        bubbles->BubbleComplete.Remove(_bubbleHook);
    }
    // The level-up window may be gone already; its event is unhooked only while the game still offers it.
    if (_levelUpClosed != nullptr && HudGame::Current().LevelUpWindowClosed() == _levelUpClosed) {
        _levelUpClosed->Remove(_levelUpClosedHook);
    }
    // With the pointer cleared, a second Unhook leaves this event alone.
    _levelUpClosed = nullptr;
    GameSettings::SoundChangedEvent().Remove(_settingsHook);
    _bubbleHook = 0;
    _settingsHook = 0;
}

void Hud::OnDestroy() {
    // The hooks go before the base's own teardown, so that no event reaches a HUD that is partly
    // taken down.
    Unhook();
    BaseHud::OnDestroy();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::Hud)
