#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "game/core/enums/GameParamType.h"
#include "game/core/enums/GameSoundType.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game::Scripts {

class IInteractablePlayer;  // game/core/interfaces/IInteractablePlayer.h

// What coins, flying items and interactable objects ask of the running game: the stock, the tool levels,
// the player, the scene containers they are placed under and the feedback they give. The game model, the
// player's unit and the overlays answer through the installed services (GameServices::Current()); tests
// install their own.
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

    // Feedback: a floating resource popup, the tool-hit effect of a resource, a sound (skipped when muted)
    // and a light haptic pulse (skipped when vibration is switched off).
    virtual void ShowResourcePopup(GameParamType resource, int amount, const glm::vec3& position) = 0;
    virtual void ShowToolHitFx(GameParamType resource, const glm::vec3& position) = 0;
    virtual void PlaySound(GameSoundType sound, float volume, float pitch) = 0;
    virtual void LightHaptic() = 0;
};

// The services in use: by default the running game (the registered game model and the scene root's
// containers; without a game model nothing changes and every level reads 1). Tests install their own.
class GameServices {
public:
    static IGameServices& Current();
    static void Install(std::shared_ptr<IGameServices> services);
    // Back to the running game's services (for tests).
    static void Reset();
};

}  // namespace Game::Scripts
