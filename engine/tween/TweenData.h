#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAction.h"

namespace Engine {

// The state behind one tween handle. Internal to the tween library.
struct TweenData {
    // A tween or a callback placed in a sequence.
    struct Item {
        float At = 0.0f;
        Tween Child;  // the nested tween; invalid for a callback
        bool HasChild = false;
        Tween::Callback Callback;
    };

    std::unique_ptr<ITweenAction> Action;  // null for a sequence
    bool IsSequence = false;
    bool Alive = true;
    bool InSequence = false;
    // Killed because the object it changes was destroyed.
    bool LostTarget = false;

    float Duration = 0.0f;  // one loop, seconds
    int Loops = 1;          // -1: endless
    LoopType Loop = LoopType::Restart;
    float Delay = 0.0f;
    float TimeScale = 1.0f;
    Ease EaseType = DEFAULT_EASE;
    std::optional<AnimationCurve> Curve;
    bool Relative = false;
    UpdateType Update = UpdateType::Normal;
    bool IgnoreTimeScale = false;

    const void* TargetId = nullptr;
    // Objects the tween changes or belongs to; it stops itself once one of them is destroyed.
    std::vector<std::weak_ptr<const Object>> Links;

    double Time = 0.0;  // on this tween's clock, delay included
    bool Started = false;
    bool Completed = false;

    Tween::Callback OnStart;
    Tween::Callback OnUpdate;
    Tween::Callback OnComplete;
    Tween::Callback OnKill;

    // Sequences only.
    std::vector<Item> Items;
    float LastPlaced = 0.0f;     // start of the last placed tween, for Join
    double SequenceTime = -1.0;  // last position played; -1 before the first
    bool ItemsSorted = false;

    // Seconds the tween takes with all its loops and its delay; infinite for endless loops.
    double Span() const;
};

}  // namespace Engine
