/*
 * Plays clips by kind through two sources, one for looping music and one for one-shot sounds.
 * Awake publishes the object through a static slot, but the event handlers are added only by Init,
 * which has to be called separately. From then on button, window and settings events lead to
 * PlaySound or UpdateSoundsSettings until OnDestroy removes them.
 */
#include "game/core/sounds/GameSounds.h"

#include <algorithm>

#include "engine/audio/AudioClips.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseWindow.h"
#include "game/core/save/GameSettings.h"

namespace Game::Scripts {
namespace {

// Returned by reference so that Awake and OnDestroy can write the same pointer that Instance
// reads.
GameSounds*& InstanceSlot() {
    static GameSounds* instance = nullptr;
    return instance;
}

}  // namespace

GameSounds* GameSounds::Instance() {
    return InstanceSlot();
}

void GameSounds::Awake() {
    InstanceSlot() = this;
}

void GameSounds::OnDestroy() {
    // The handlers capture this as a raw pointer, so they must be gone before the object is.
    Unhook();
    _sourceMusic.Stop();
    // A newer object may have taken the slot in its Awake; its entry must then stay.
    if (InstanceSlot() == this) {
        InstanceSlot() = nullptr;
    }
}

// The first entry of the kind wins. The pointer leads into _sounds, so it holds only while that
// list is unchanged.
const GameSound* GameSounds::Find(GameSoundType type) const {
    const auto found = std::find_if(_sounds.begin(), _sounds.end(),
                                    [type](const GameSound& sound) { return sound.Type == type; });
    return found != _sounds.end() ? &*found : nullptr;
}

void GameSounds::PlaySound(GameSoundType type, float volumeScale, float pitch) {
    if (GameSettings::Instance().MuteSound()) {
        return;
    }
    // Set before the clip is looked up, so a kind without a clip is recorded too.
    _playingSoundType = type;
    const GameSound* sound = Find(type);
    const auto clip = sound != nullptr ? Engine::AudioClips::Get(sound->Clip) : nullptr;
    if (!clip || clip->Empty()) {
        return;
    }
    // Set on each call, so an unusual pitch does not carry over to the next sound.
    _sourceSound.SetPitch(pitch);
    _sourceSound.PlayOneShot(*clip, volumeScale);
}

void GameSounds::PlayMusic(GameSoundType type) {
    // A request made while muted is not remembered: UpdateSoundsSettings only switches the mute
    // flags and starts nothing.
    if (GameSettings::Instance().MuteMusic()) {
        return;
    }
    const GameSound* sound = Find(type);
    const auto clip = sound != nullptr ? Engine::AudioClips::Get(sound->Clip) : nullptr;
    if (!clip || clip->Empty()) {
        return;
    }
    _sourceMusic.SetLoop(true);
    _sourceMusic.Play(*clip);
}

void GameSounds::Init() {
    // A second set of handlers would play each click twice and overwrite the handles needed to
    // remove the first.
    if (_hooked) {
        return;
    }
    using GeneralTools::UI::BaseWindow;
    using Plugins::GeneralTools::Scripts::UI::BaseButton;
    _hooked = true;
    _clickHook = BaseButton::ClickSoundEvent().Add([this](int) { PlaySound(GameSoundType::ButtonClick); });
    _openHook = BaseWindow::WindowOpenedEvent().Add([this](auto*) { PlaySound(GameSoundType::Open); });
    _closeHook = BaseWindow::WindowClosedEvent().Add([this](auto*) { PlaySound(GameSoundType::Close); });
    _settingsHook = GameSettings::SoundChangedEvent().Add([this] { UpdateSoundsSettings(); });
    // The event reports later changes only, so the current settings are applied once here.
    UpdateSoundsSettings();
}

void GameSounds::Unhook() {
    // Without this check an object that never ran Init would pass its initial zero handles to
    // Remove.
    if (!_hooked) {
        return;
    }
    using GeneralTools::UI::BaseWindow;
    using Plugins::GeneralTools::Scripts::UI::BaseButton;
    _hooked = false;
    BaseButton::ClickSoundEvent().Remove(_clickHook);
    BaseWindow::WindowOpenedEvent().Remove(_openHook);
    BaseWindow::WindowClosedEvent().Remove(_closeHook);
    GameSettings::SoundChangedEvent().Remove(_settingsHook);
}

void GameSounds::UpdateSoundsSettings() {
    const GameSettings& settings = GameSettings::Instance();
    _sourceMusic.SetMute(settings.MuteMusic());
    _sourceSound.SetMute(settings.MuteSound());
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::GameSounds)
