/*
 * Brings a waiter into the level once its post is built, and takes the effects down again at the
 * end. The build, found done or awaited through an event, spawns the waiter and starts its
 * appearance; the start of that animation then sets off the confetti, the waiter's Init and the
 * haptic. Delayed work is guarded in two ways: the tween callback tests the alive token, and the
 * confetti routine is cancelled by End.
 */
#include "game/world/restaurant/WaiterComponent.h"

#include "engine/async/Awaitables.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/pooling/Pool.h"
#include "game/core/interfaces/GameServices.h"
#include "game/presentation/fx/ConfettiFX.h"
#include "game/presentation/views/restaurant/WorkerPointView.h"
#include "game/world/BasePointModel.h"

namespace Game::Scripts {

std::shared_ptr<WaiterComponent> WaiterComponent::Create(BasePointModel& point) {
    BasePointView* postView = point.View();
    WorkerPointView* view = nullptr;
    if (postView != nullptr) {
        // The first WorkerPointView found under the post is used; any others are ignored.
        for (WorkerPointView* candidate : postView->Owner()->GetComponentsInChildren<WorkerPointView>(true)) {
            view = candidate;
            break;
        }
    }
    if (view == nullptr) {
        Engine::Log::Error("Can`t find WorkerPointView of the waiter post {0}", point.ID());
        return nullptr;
    }
    return std::make_shared<WaiterComponent>(&point, view);
}

WaiterComponent::WaiterComponent(BasePointModel* model, WorkerPointView* view)
    : StationStorage(model), _pointView(view) {
    if (model->Builded()) {
        OnBuilded();
    } else {
        _builtHook = model->OnBuilded.Add([this](BasePointModel*) { OnBuilded(); });
        _builtHooked = true;
    }
}

Engine::Transform* WaiterComponent::ParentTransform() const {
    BasePointView* view = Model()->View();
    return view != nullptr ? view->GetTransform() : nullptr;
}

void WaiterComponent::OnBuilded() {
    if (_builtHooked) {
        Model()->OnBuilded.Remove(_builtHook);
        _builtHooked = false;
    }
    WorkerPointView* view = _pointView.Get();
    const glm::vec3 position = view != nullptr ? view->GetTransform()->Position() : glm::vec3(0.0f);
    IRestaurantUnits::Waiter waiter = RestaurantServices::Units().SpawnWaiter(position);
    _waiter = waiter.Brain;
    // Without a view there is no tween to start CompleteBuild, so it is called directly and the
    // waiter still gets its Init.
    if (waiter.View == nullptr) {
        CompleteBuild();
        return;
    }
    Engine::Transform* transform = waiter.View;
    _waiterView = Engine::Ref<Engine::Transform>(transform);
    transform->SetLocalScale(glm::vec3(0.0f));
    Engine::Tweens::Scale(transform, 1.0f, APPEAR_SECONDS).SetEase(Engine::Ease::Linear).SetTarget(transform);
    // A full turn ends in the starting orientation, so FastBeyond360 is needed for the tween to
    // rotate through it instead of taking the shortest way.
    const glm::vec3 turned = transform->LocalEulerAngles() + glm::vec3(0.0f, 360.0f, 0.0f);
    Engine::Tweens::LocalRotate(transform, turned, APPEAR_SECONDS, Engine::RotateMode::FastBeyond360)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(transform)
        .OnStart([alive = AliveToken(), this] {
            // The token is tested before this is touched, as the tween may start after the
            // component has ended.
            if (!alive.expired()) {
                CompleteBuild();
            }
        });
}

void WaiterComponent::CompleteBuild() {
    if (WorkerPointView* view = _pointView.Get()) {
        if (ConfettiFX* confetti = GeneralTools::Pooling::Pool::Pop<ConfettiFX>(nullptr)) {
            confetti->GetTransform()->SetPosition(view->GetTransform()->Position() +
                                                  glm::vec3(0.0f, CONFETTI_HEIGHT, 0.0f));
            confetti->Play();
            // Kept as a member besides the routine's copy, so that End can park the effect if the
            // routine is cancelled during its wait.
            _confetti = Engine::Ref<ConfettiFX>(confetti);
            Engine::Routines::Start(ParkConfetti(_confetti), _effects.Token());
        }
    }
    if (_waiter) {
        _waiter->Init();
    }
    GameServices::Current().LightHaptic();
}

Engine::Task WaiterComponent::ParkConfetti(Engine::Ref<ConfettiFX> confetti) {
    co_await Engine::WaitRealMilliseconds(CONFETTI_MILLISECONDS);
    if (ConfettiFX* effect = confetti.Get()) {
        GeneralTools::Pooling::Pool::PushToPool(effect);
    }
    _confetti.Reset();
}

void WaiterComponent::End() {
    if (_builtHooked) {
        Model()->OnBuilded.Remove(_builtHook);
        _builtHooked = false;
    }
    // Killing the tweens halfway would leave the waiter at a partial size, say 0.4, so the full
    // scale is restored. Kill finds both tweens because each was given the transform as its
    // target.
    if (Engine::Transform* transform = _waiterView.Get()) {
        Engine::Tweens::Kill(transform);
        transform->SetLocalScale(glm::vec3(1.0f));
    }
    // Cancelled before the confetti is parked here, so that the routine does not push the same
    // effect to the pool a second time.
    _effects.Cancel();
    if (ConfettiFX* effect = _confetti.Get()) {
        GeneralTools::Pooling::Pool::PushToPool(effect);
    }
    _confetti.Reset();
    _waiter.reset();
    StationStorage::End();
}

}  // namespace Game::Scripts
