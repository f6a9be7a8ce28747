#include "game/session/GameCamera.h"

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "game/core/balance/GameBalance.h"

namespace Game::Scripts {

namespace {

// Engine::EngineLoop::Reset() leaves a clean game: it also drops the camera handles.
[[maybe_unused]] const int RESET_HOOK =
    Engine::EngineLoop::AddHook(Engine::EngineLoop::Phase::Reset, [] { GameCamera::Reset(); });

}  // namespace

namespace {

struct CameraStatics {
    Engine::Ref<GameCamera> Instance;
    Engine::Ref<Engine::Camera> RenderCamera;
};

CameraStatics& Statics() {
    static CameraStatics statics;
    return statics;
}

}  // namespace

GameCamera* GameCamera::Instance() {
    return Statics().Instance.Get();
}

Engine::Camera* GameCamera::RenderCamera() {
    return Statics().RenderCamera.Get();
}

void GameCamera::Reset() {
    Statics() = {};
}

void GameCamera::Awake() {
    Statics().Instance = this;
    Statics().RenderCamera = Owner()->GetComponentInChildren<Engine::Camera>(true);
    TurnToMapYaw();
}

void GameCamera::TurnToMapYaw() {
    // The rig is authored looking along +Z; the steering walks "up the screen" along +Z turned by the
    // map's yaw, so the rig turns by the same yaw about the vertical axis, its follow offset with it.
    const GameBalance* balance = GameBalance::Instance();
    const float yaw = balance != nullptr ? balance->YMapRotate : 0.0f;
    const glm::quat turn = Engine::QuaternionFromEuler(glm::vec3(0.0f, yaw, 0.0f));
    Engine::Transform* rig = GetTransform();
    rig->SetRotation(turn * rig->Rotation());
    if (Engine::FollowCamera* follow = _followCamera.Get()) {
        follow->SetOffset(turn * follow->Offset());
    }
}

void GameCamera::Follow(Engine::Transform* target, bool lookAt) {
    if (Engine::FollowCamera* rig = _followCamera.Get()) {
        rig->SetFollow(target);
        if (lookAt) {
            rig->SetLookAt(target);
        }
    }
}

void GameCamera::LookAt(Engine::Transform* target) {
    if (Engine::FollowCamera* rig = _followCamera.Get()) {
        rig->SetLookAt(target);
    }
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::GameCamera)
