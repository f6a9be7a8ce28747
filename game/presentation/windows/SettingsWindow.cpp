/*
 * Shows and flips switches that live in GameSettings; the window keeps no copy of them. A press
 * writes the opposite of the current value and repaints that one button, while Open repaints them
 * all and so picks up changes made while the window was closed. Labels are handled apart from
 * this, in UpdateLocalization.
 */
#include "game/presentation/windows/SettingsWindow.h"

#include <string_view>

#include "engine/core/TypeRegistry.h"
#include "framework/localization/Localization.h"
#include "game/core/save/GameSettings.h"
#include "game/core/sprites/GameResourcesTools.h"

namespace Game::Scripts {

using GeneralTools::Localization::Localization;

namespace {

// A label left unset in the template is skipped.
void Translate(const Engine::Ref<Engine::RichText>& label, std::string_view token) {
    if (Engine::RichText* text = label.Get()) {
        text->SetText(Localization::Localized(token));
    }
}

}  // namespace

void SettingsWindow::Init() {
    if (BaseButton* music = _musicButton.Get()) {
        music->SetCallback([this] { OnPressedMusicButton(); });
    }
    if (BaseButton* sound = _soundButton.Get()) {
        sound->SetCallback([this] { OnPressedSoundButton(); });
    }
    if (BaseButton* vibration = _vibrationButton.Get()) {
        vibration->SetCallback([this] { OnPressedVibrationButton(); });
    }
    BaseWindow::Init();
}

GeneralTools::UI::BaseUI& SettingsWindow::Open() {
    // Painted before the base window opens, so it does not appear with the previous pictures.
    RedrawAll();
    return BaseWindow::Open();
}

// Each token is looked up again on every call, so a repeated call replaces the text of all five
// labels.
void SettingsWindow::UpdateLocalization() {
    Translate(_title, "setting");
    Translate(_musicText, "music");
    Translate(_soundText, "sound");
    Translate(_vibrationText, "vibration");
    Translate(_languageText, "language");
    BaseWindow::UpdateLocalization();
}

void SettingsWindow::OnPressedMusicButton() {
    GameSettings& settings = GameSettings::Instance();
    settings.SetMuteMusic(!settings.MuteMusic());
    // Drawn from the value read back after the write, so the button shows what the settings hold:
    // muted music gives "Off".
    Redraw(_musicButton.Get(), settings.MuteMusic());
}

void SettingsWindow::OnPressedSoundButton() {
    GameSettings& settings = GameSettings::Instance();
    settings.SetMuteSound(!settings.MuteSound());
    // As with music, a mute of true is what selects "Off".
    Redraw(_soundButton.Get(), settings.MuteSound());
}

void SettingsWindow::OnPressedVibrationButton() {
    GameSettings& settings = GameSettings::Instance();
    settings.SetVibration(!settings.Vibration());
    Redraw(_vibrationButton.Get(), settings.Vibration());
}

void SettingsWindow::Redraw(BaseButton* button, bool off) {
    if (button != nullptr) {
        button->SetSprite(GameResourcesTools::GetSprite(off ? "Off" : "On"));
    }
}

void SettingsWindow::RedrawAll() {
    const GameSettings& settings = GameSettings::Instance();
    Redraw(_musicButton.Get(), settings.MuteMusic());
    Redraw(_soundButton.Get(), settings.MuteSound());
    Redraw(_vibrationButton.Get(), settings.Vibration());
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::SettingsWindow)
