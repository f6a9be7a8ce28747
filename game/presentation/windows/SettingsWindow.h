/*
 * Ties the template's labels and buttons to the handlers that flip the settings. Fields lists the
 * references by name, Init gives the buttons their handlers, Open paints the buttons and
 * UpdateLocalization the labels. The class holds references only; the values themselves stay in
 * the shared settings.
 */
#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseWindow.h"

namespace Game::Scripts {

// Music, sounds and vibration on and off. Each button flips its setting (which saves itself and tells the
// sounds) and shows "On" or "Off"; the language is shown as text only.
class SettingsWindow : public GeneralTools::UI::BaseWindow {
public:
    using BaseButton = Plugins::GeneralTools::Scripts::UI::BaseButton;

    // Buttons do nothing of this window's until this has run; a missing one is skipped.
    void Init() override;
    GeneralTools::UI::BaseUI& Open() override;
    void UpdateLocalization() override;

    // Init binds these three to the buttons; calling one directly flips the setting just as a
    // press does.
    void OnPressedMusicButton();
    void OnPressedSoundButton();
    void OnPressedVibrationButton();

    // These getters return null when the reference is empty.
    BaseButton* MusicButton() const { return _musicButton.Get(); }
    BaseButton* SoundButton() const { return _soundButton.Get(); }
    BaseButton* VibrationButton() const { return _vibrationButton.Get(); }

    // Hides the base window's Fields(), so the base list has to be joined in or its fields would
    // drop out. A new reference needs its own entry here.
    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseWindow::Fields(),
            std::tuple{Engine::Field("_title", &SettingsWindow::_title),
                       Engine::Field("_musicText", &SettingsWindow::_musicText),
                       Engine::Field("_soundText", &SettingsWindow::_soundText),
                       Engine::Field("_vibrationText", &SettingsWindow::_vibrationText),
                       Engine::Field("_languageText", &SettingsWindow::_languageText),
                       Engine::Field("_musicButton", &SettingsWindow::_musicButton),
                       Engine::Field("_soundButton", &SettingsWindow::_soundButton),
                       Engine::Field("_vibrationButton", &SettingsWindow::_vibrationButton)});
    }

private:
    // Picks the "Off" picture when off is true; a null button is ignored, so callers pass Get()
    // unchecked.
    static void Redraw(BaseButton* button, bool off);
    void RedrawAll();

    Engine::Ref<Engine::RichText> _title;
    Engine::Ref<Engine::RichText> _musicText;
    Engine::Ref<Engine::RichText> _soundText;
    Engine::Ref<Engine::RichText> _vibrationText;
    Engine::Ref<Engine::RichText> _languageText;
    Engine::Ref<BaseButton> _musicButton;
    Engine::Ref<BaseButton> _soundButton;
    Engine::Ref<BaseButton> _vibrationButton;
};

}  // namespace Game::Scripts
