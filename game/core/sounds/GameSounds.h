#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "framework/pooling/BaseBehaviour.h"
#include "game/core/enums/GameSoundType.h"
#include "game/core/sounds/GameSound.h"

namespace Game::Scripts {

// The game's music and one-shot sounds by kind, honouring the player's mute settings. One scene object
// carries it (Scene/GameSounds); Instance() is that object's while it exists.
class GameSounds final : public GeneralTools::Pooling::BaseBehaviour {
public:
    static GameSounds* Instance();

    // Plays the sound of a kind once, over earlier ones; nothing while sounds are muted (the last requested
    // kind is then left as it was) or when the kind has no clip.
    void PlaySound(GameSoundType type, float volumeScale = 1.0f, float pitch = 1.0f);
    // Starts the music of a kind from its beginning, looping; nothing while music is muted.
    void PlayMusic(GameSoundType type);
    // Button clicks, window openings and closings play their sounds from now on, and the two sources follow
    // the mute settings as they change. Running it again changes nothing.
    void Init();

    GameSoundType PlayingSoundType() const { return _playingSoundType; }
    const Engine::AudioSource& MusicSource() const { return _sourceMusic; }
    const Engine::AudioSource& SoundSource() const { return _sourceSound; }

    static constexpr auto Fields() { return std::tuple{Engine::Field("_sounds", &GameSounds::_sounds)}; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const GameSound* Find(GameSoundType type) const;
    void UpdateSoundsSettings();
    void Unhook();

    std::vector<GameSound> _sounds;
    Engine::AudioSource _sourceMusic;
    Engine::AudioSource _sourceSound;
    GameSoundType _playingSoundType = GameSoundType::None;
    bool _hooked = false;
    std::uint64_t _clickHook = 0;
    std::uint64_t _openHook = 0;
    std::uint64_t _closeHook = 0;
    std::uint64_t _settingsHook = 0;
};

}  // namespace Game::Scripts
