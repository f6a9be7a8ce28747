/*
 * Declares the HUD that ties the game screen's widgets to the player's parameters. The widget
 * references and the id are listed in Fields, while the parameters, the bubble container and the
 * event hooks are runtime state kept out of that table. Awake passes the id to the base, and
 * HudContainer::GetHud compares it when the game asks for a HUD. UpdateMe is empty, so what is
 * shown changes through events and calls, not frame by frame.
 */
#pragma once

#include <memory>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/events/Event.h"
#include "framework/pooling/BaseBehaviour.h"
#include "framework/ui/BaseButton.h"
#include "game/core/numbers/GameParam.h"
#include "game/core/numbers/GameProgress.h"
#include "game/presentation/hud/BaseHud.h"
#include "game/presentation/overlays/BubbleTypes.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Scripts {

// Forward declarations are enough here because these types are only named through Ref and
// pointers; a file that calls into one of them has to include its header.
class HudInventory;
class ResourceBubblesContainer;
class TextParamUI;

// The game screen: the money counters, the player's level and its bar, the resource strip, the day/night
// widget, the haptics toggle, the settings button (it opens the settings window) and the developer button
// that adds 500 of every resource. It redraws on its parameters' events; the level and the bar follow the
// landing of experience icons, not the experience itself, and a level with a reward opens the level-up window
// once.
class Hud : public BaseHud {
public:
    static constexpr float ADDED_RESOURCES = 500.0f;

    void Init() override;
    GeneralTools::UI::BaseUI& Open() override;
    void InitParams() override;
    void UpdateMe(float /*deltaTime*/) override {}

    // This and the getters below hand out the plain pointer behind a Ref; the caller does not own
    // it and should expect null when the reference is not set.
    HudInventory* Inventory() const { return _hudInventory.Get(); }
    Engine::Transform* HudOffersContainer() const { return _hudOffersContainer.Get(); }
    GeneralTools::Pooling::BaseBehaviour* DayCycleUi() const { return _dayCycleUi.Get(); }
    Engine::RichText* LevelText() const { return _level.Get(); }
    Engine::UiImage* LevelProgress() const { return _levelProgress.Get(); }
    Plugins::GeneralTools::Scripts::UI::BaseButton* VibrationButton() const { return _vibrationButton.Get(); }
    Plugins::GeneralTools::Scripts::UI::BaseButton* AddResourcesButton() const {
        return _addResourcesButton.Get();
    }
    Plugins::GeneralTools::Scripts::UI::BaseButton* SettingsButton() const { return _settingsButton.Get(); }
    TextParamUI* Soft() const { return _soft.Get(); }

    static constexpr auto Fields() {
        // The base window's entries come first, then this class's own. Each entry pairs a text key
        // with a member, and the two can differ: "_id" fills _hudId.
        return std::tuple_cat(
            BaseWindow::Fields(),
            std::tuple{Engine::Field("_id", &Hud::_hudId), Engine::Field("_soft", &Hud::_soft),
                       Engine::Field("_hard", &Hud::_hard),
                       Engine::Field("_hudOffersContainer", &Hud::_hudOffersContainer),
                       Engine::Field("_levelProgress", &Hud::_levelProgress),
                       Engine::Field("_level", &Hud::_level), Engine::Field("_dayCycleUi", &Hud::_dayCycleUi),
                       Engine::Field("_hudInventory", &Hud::_hudInventory),
                       Engine::Field("_vibrationButton", &Hud::_vibrationButton),
                       Engine::Field("_addResourcesButton", &Hud::_addResourcesButton),
                       Engine::Field("_settingsButton", &Hud::_settingsButton)});
    }

protected:
    // The id has to reach the base here, since GetHud matches on Id() and never looks at _hudId.
    void Awake() override { SetId(_hudId); }
    void OnDestroy() override;

private:
    void InitLevelProgression();
    void RedrawCurrentLevel();
    void RedrawLevelProgress();
    void OnBubbleComplete(BubbleTypes type);
    void OnPressedVibrationButton();
    void RedrawVibrationButton();
    void AddResources();
    // Static, so it cannot touch the HUD's state.
    static void OpenSettingsWindow();
    void Unhook();

    int _hudId = 0;
    Engine::Ref<TextParamUI> _soft;
    Engine::Ref<TextParamUI> _hard;
    Engine::Ref<Engine::Transform> _hudOffersContainer;
    Engine::Ref<Engine::UiImage> _levelProgress;
    Engine::Ref<Engine::RichText> _level;
    Engine::Ref<GeneralTools::Pooling::BaseBehaviour> _dayCycleUi;
    Engine::Ref<HudInventory> _hudInventory;
    Engine::Ref<Plugins::GeneralTools::Scripts::UI::BaseButton> _vibrationButton;
    Engine::Ref<Plugins::GeneralTools::Scripts::UI::BaseButton> _addResourcesButton;
    Engine::Ref<Plugins::GeneralTools::Scripts::UI::BaseButton> _settingsButton;

    // Shared ownership keeps the parameter and the progress, with their events, alive for as long
    // as the HUD holds them.
    std::shared_ptr<GameParam> _playerLevel;
    std::shared_ptr<GameProgress> _playerLevelProgress;
    bool _levelUpWindowIsOpen = false;
    Engine::Ref<ResourceBubblesContainer> _bubbles;
    GeneralTools::Event<BubbleTypes>::Id _bubbleHook = 0;
    // A plain pointer that owns nothing: IHudGame returns null for this event while there is no
    // level-up window. It is kept beside its id because removing a handler takes both the event
    // and the id that Add gave.
    GeneralTools::Event<>* _levelUpClosed = nullptr;
    GeneralTools::Event<>::Id _levelUpClosedHook = 0;
    GeneralTools::Event<>::Id _settingsHook = 0;
};

}  // namespace Game::Scripts
