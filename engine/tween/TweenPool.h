#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenData.h"

namespace Engine {

// Owns every tween and plays them. Handles name a slot and its generation; a slot's generation rises
// when its tween dies, so old handles read as invalid. Dead tweens are freed only when no tween code is
// on the stack (callbacks may kill the tween that is calling them). Internal to the tween library.
class TweenPool {
public:
    static TweenPool& Instance();

    Tween Create(std::unique_ptr<ITweenAction> action, float duration);
    Sequence CreateSequence();

    // The live tween behind a handle, or null.
    TweenData* Find(const Tween& tween);

    // Advances the top-level tweens of one clock. scaled/unscaled: this frame's seconds.
    void Update(UpdateType type, float scaledDelta, float unscaledDelta);

    void Kill(uint32_t index, bool complete);
    void Complete(uint32_t index);
    int KillTarget(const void* target, bool complete);
    int CompleteTarget(const void* target);
    int ActiveCount() const;

    // Sequence building; a warning and no change when the sequence has started or the tween cannot join.
    void Append(const Sequence& sequence, const Tween& tween);
    void Join(const Sequence& sequence, const Tween& tween);
    void Insert(const Sequence& sequence, float at, const Tween& tween);
    void AppendCallback(const Sequence& sequence, Tween::Callback callback);
    void InsertCallback(const Sequence& sequence, float at, Tween::Callback callback);
    void PrependInterval(const Sequence& sequence, float seconds);
    void AppendInterval(const Sequence& sequence, float seconds);

    std::mt19937& Random() { return _random; }
    void Reset();

private:
    struct Slot {
        std::unique_ptr<TweenData> Data;
        uint32_t Generation = 1;
    };
    // Counts nested calls into tween code; frees dead tweens when the outermost one returns.
    class Scope {
    public:
        explicit Scope(TweenPool& pool) : _pool(pool) { ++_pool._depth; }
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenPool& _pool;
    };

    uint32_t Allocate(std::unique_ptr<TweenData> data);
    TweenData* Data(uint32_t index);
    TweenData* EditableSequence(const Sequence& sequence);
    void Attach(TweenData& sequence, float at, const Tween& tween);
    void EnsureInstalled();

    // Moves a tween to a position on its clock (delay included), running its callbacks.
    void Play(uint32_t index, double time, bool forceStart);
    bool Begin(uint32_t index);
    void ApplyLoop(uint32_t index, int loop, double t);
    void PlaySequence(uint32_t index, double position);
    void RewindItems(uint32_t index);
    void Rewind(const Tween& tween);
    bool LinkAlive(const TweenData& data) const;
    void Die(uint32_t index);
    void FreeDead();

    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _active;  // top-level tweens, in creation order
    std::vector<uint32_t> _dead;    // killed, waiting to be freed
    int _depth = 0;
    bool _installed = false;
    std::mt19937 _random;
};

}  // namespace Engine
