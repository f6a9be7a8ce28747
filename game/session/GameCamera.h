#pragma once

#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/FollowCamera.h"
#include "framework/pooling/BaseBehaviour.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Game::Scripts {

// The camera rig of the game scene: the follow camera that the game aims at the player, and the camera
// that draws the scene, which other parts use to turn world points into screen and viewport points. The rig
// is authored looking along +Z and turns to the map's yaw when it is created; the follow camera keeps that
// rotation while it follows (no look-at target), so a drag up the screen walks the player away from the
// camera.
class GameCamera : public GeneralTools::Pooling::BaseBehaviour {
public:
    // The rig, once it has been created; null before and after it is destroyed.
    static GameCamera* Instance();
    // The first camera below the rig; null without a rig.
    static Engine::Camera* RenderCamera();
    // Forgets the rig; for tests.
    static void Reset();

    // The follow camera follows target and, with lookAt, also turns to face it.
    void Follow(Engine::Transform* target, bool lookAt);
    // The follow camera turns to face target.
    void LookAt(Engine::Transform* target);
    Engine::FollowCamera* FollowCamera() const { return _followCamera.Get(); }

    static constexpr auto Fields() { return std::tuple{FRONTIER_FIELD(GameCamera, _followCamera)}; }

protected:
    void Awake() override;

private:
    // Turns the rig and its follow offset about the vertical axis by the map's yaw (the balance's
    // YMapRotate), so that the camera looks the way the steering walks.
    void TurnToMapYaw();

    Engine::Ref<Engine::FollowCamera> _followCamera;
};

}  // namespace Game::Scripts
