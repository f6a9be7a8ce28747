/*
 * Implements the tween handle on top of the pool. Every method first resolves its index and
 * generation through Find, which gives null for a dead tween; getters then report false or 0, and
 * setters change nothing but still return the handle. The setters store settings and callbacks in
 * the TweenData, which the pool reads as it plays.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/tween/TweenPool.h"

namespace Engine {
namespace {

TweenData* Find(const Tween& tween) {
    return TweenPool::Instance().Find(tween);
}

}  // namespace

bool Tween::IsValid() const {
    return Find(*this) != nullptr;
}

bool Tween::IsStarted() const {
    const TweenData* data = Find(*this);
    return data != nullptr && data->Started;
}

float Tween::Duration() const {
    const TweenData* data = Find(*this);
    return data != nullptr ? data->Duration : 0.0f;
}

float Tween::Elapsed() const {
    const TweenData* data = Find(*this);
    return data != nullptr ? static_cast<float>(data->Time) : 0.0f;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenData* data = Find(*this)) {
        data->EaseType = ease;
        // A curve takes precedence over EaseType in the pool, so a leftover one would hide the new
        // ease.
        data->Curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenData* data = Find(*this)) {
        data->Curve = curve;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenData* data = Find(*this)) {
        data->Delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenData* data = Find(*this)) {
        // Any negative count becomes -1, the endless mark, and 0 becomes 1.
        data->Loops = loops < 0 ? -1 : std::max(1, loops);
        data->Loop = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenData* data = Find(*this)) {
        data->Relative = relative;
    }
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
    if (TweenData* data = Find(*this)) {
        data->Update = type;
        data->IgnoreTimeScale = ignoreTimeScale;
    }
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (TweenData* data = Find(*this)) {
        // At 0 the tween pauses, since the pool skips a tween whose step is not above 0.
        data->TimeScale = std::max(0.0f, scale);
    }
    return *this;
}

Tween& Tween::SetTarget(const void* id) {
    if (TweenData* data = Find(*this)) {
        data->TargetId = id;
    }
    return *this;
}

Tween& Tween::SetLinkedTarget(const Object* object, const void* id) {
    if (TweenData* data = Find(*this)) {
        data->TargetId = id;
        if (object != nullptr) {
            // The weak pointer does not keep the object alive. Links add up over repeated calls,
            // and losing one of them is enough to stop the tween. A null object sets just the id.
            data->Links.push_back(object->weak_from_this());
        }
    }
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    if (TweenData* data = Find(*this)) {
        data->OnStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    if (TweenData* data = Find(*this)) {
        data->OnUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    if (TweenData* data = Find(*this)) {
        data->OnComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    if (TweenData* data = Find(*this)) {
        data->OnKill = std::move(callback);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    // The pool's Kill takes a bare index, so the generation must be checked here; otherwise an old
    // handle could kill the tween that now uses the slot. Complete checks for the same reason.
    if (Find(*this) != nullptr) {
        TweenPool::Instance().Kill(_index, complete);
    }
}

void Tween::Complete() {
    if (Find(*this) != nullptr) {
        TweenPool::Instance().Complete(_index);
    }
}

}  // namespace Engine
