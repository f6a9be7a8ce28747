#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>

#include "framework/events/Event.h"
#include "game/core/enums/DayTime.h"
#include "game/core/enums/GameFlag.h"
#include "game/core/enums/GameParamType.h"
#include "game/core/enums/GameSoundType.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class IInteractablePlayer;  // game/core/interfaces/IInteractablePlayer.h

// What coins, flying items, interactable objects, characters and views ask of the running game: the stock,
// the tool levels, the player, the scene containers they are placed under and the feedback they give. The
// composition layer (game/session) answers through the installed services (GameServices::Current());
// tests install their own.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    // Stock operations; adding zero or less changes nothing.
    virtual void AddMoney(float amount) = 0;
    virtual void AddResource(GameParamType type, float amount) = 0;
    // The level of the current region's parameter, which is created (at level 1) when missing.
    virtual int ParamLevel(GameParamType type) = 0;

    // The player as the objects see it, or null while there is none.
    virtual IInteractablePlayer* InteractablePlayer() = 0;
    // The player's transform, where earned coins and gathered items fly; null while there is none.
    virtual Engine::Transform* PlayerTransform() = 0;

    // The scene's containers for coin views and for flying resource items (null: the scene's top level).
    virtual Engine::Transform* CoinRoot() = 0;
    virtual Engine::Transform* ResourceRoot() = 0;
    // The scene's containers for character views and for world-space overlays such as health bars.
    virtual Engine::Transform* UnitRoot() = 0;
    virtual Engine::Transform* WorldCanvasRoot() = 0;

    // The player stands in (or has left) a safe area; nothing changes while there is no game.
    virtual void SetPlayerInSafeArea(bool inSafeArea) = 0;

    // Feedback: a floating resource popup, the tool-hit effect of a resource, a sound (skipped when muted)
    // and a light haptic pulse (skipped when vibration is switched off).
    virtual void ShowResourcePopup(GameParamType resource, int amount, const glm::vec3& position) = 0;
    virtual void ShowToolHitFx(GameParamType resource, const glm::vec3& position) = 0;
    // Effects shown for a few seconds: where a bullet touches something; the flash of a shot at the
    // muzzle, with its rotation and scaled from the effect's own size; the glow of a heal.
    virtual void ShowBulletHitFx(const glm::vec3& position) = 0;
    virtual void ShowMuzzleFx(const glm::vec3& position, const glm::quat& rotation, float scale) = 0;
    virtual void ShowHealFx(const glm::vec3& position) = 0;
    virtual void PlaySound(GameSoundType sound, float volume, float pitch) = 0;
    virtual void LightHaptic() = 0;

    // The HUD's day/night clock: the time left in the phase ("mm:ss") and the dial turned to a phase. Without
    // a HUD the running game logs once and goes on.
    virtual void ShowDayClock(const std::string& text) = 0;
    virtual void TurnDayDial(DayTime phase) = 0;

    // The game's flags (the station characters met, their free upgrades); without a game no flag is set.
    virtual bool HasFlag(GameFlag /*flag*/) { return false; }
    virtual void SetFlag(GameFlag /*flag*/) {}
    // The puff of smoke where a character appears.
    virtual void ShowPoofFx(const glm::vec3& /*position*/) {}
    // One enemy brought in at the position that goes for the stations first (a campfire's raider);
    // nothing without a game.
    virtual void SpawnStationRaider(const glm::vec3& /*position*/) {}

    // Raised when every station of a new level has its model; null while there is no game.
    virtual GeneralTools::Event<>* AllModelsCreated() = 0;
};

}  // namespace Game::Scripts
