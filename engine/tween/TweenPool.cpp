/*
 * Stores all tweens and plays them. Allocate puts a tween in a slot, Update advances the top-level
 * ones on a clock, and Play turns time into a loop and a progress, which ApplyLoop passes to an
 * action or to PlaySequence, which calls Play for its children. Die marks a tween dead and raises
 * its slot's generation; FreeDead releases the data when the outermost Scope ends, so pointers
 * held further up the call stack survive callbacks. Since a callback may kill the tween being
 * played, Alive is tested again after such calls.
 */
#include "engine/tween/TweenPool.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Frame times add up in float steps; a tween this close to a loop's end counts as having reached it, so
// that 3 frames of 0.1 s finish a 0.3 s tween.
constexpr double TIME_EPSILON = 1e-5;
// Fixed, and used again by Reset, so equal runs draw equal random numbers.
constexpr uint32_t RANDOM_SEED = 12345;

float EasedProgress(const TweenData& data, double t) {
    const float p = static_cast<float>(t);
    return data.Curve ? data.Curve->Evaluate(p) : EaseValue(data.EaseType, p);
}

template <class F>
void Call(const F& callback) {
    // Calling an empty std::function would throw.
    if (callback) {
        const auto copy = callback;  // the callback may replace itself
        copy();
    }
}

}  // namespace

// The delay counts once, not per loop: delay 1, duration 0.5 and 3 loops give 2.5 s.
double TweenData::Span() const {
    if (Loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(Delay) + static_cast<double>(Duration) * Loops;
}

TweenPool& TweenPool::Instance() {
    static TweenPool pool;
    return pool;
}

TweenPool::Scope::~Scope() {
    // Scopes nest when a callback calls into the pool again. Freeing at an inner level would pull
    // the data from under the outer Play.
    if (--_pool._depth == 0) {
        _pool.FreeDead();
    }
}

void TweenPool::EnsureInstalled() {
    if (_installed) {
        return;
    }
    _installed = true;
    _random.seed(RANDOM_SEED);
    // Installed with the first tween. Manual tweens are not advanced by this hook.
    EngineLoop::AddHook(EngineLoop::Phase::Update, [] {
        TweenPool& pool = Instance();
        pool.Update(UpdateType::Normal, Time::DeltaTime(), Time::UnscaledDeltaTime());
        pool.Update(UpdateType::Independent, Time::UnscaledDeltaTime(), Time::UnscaledDeltaTime());
    });
    // Tweens of one test must not outlive the scene and the state they point into.
    EngineLoop::AddHook(EngineLoop::Phase::Reset, [] { Instance().Reset(); });
}

uint32_t TweenPool::Allocate(std::unique_ptr<TweenData> data) {
    EnsureInstalled();
    uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        // Growing the list may move the slots, but TweenData lies on the heap, so pointers to it
        // stay valid while references to a Slot do not.
        _slots.emplace_back();
    }
    // The generation needs no change here: Die or Reset raised it when the slot's last tween
    // ended, so old handles already miss.
    _slots[index].Data = std::move(data);
    _active.push_back(index);
    return index;
}

Tween TweenPool::Create(std::unique_ptr<ITweenAction> action, float duration) {
    auto data = std::make_unique<TweenData>();
    data->Action = std::move(action);
    data->Duration = std::max(0.0f, duration);
    const uint32_t index = Allocate(std::move(data));
    return Tween(index, _slots[index].Generation);
}

Sequence TweenPool::CreateSequence() {
    auto data = std::make_unique<TweenData>();
    data->IsSequence = true;
    // The usual default, OutQuad, would bend the timeline and shift every child away from its
    // place.
    data->EaseType = Ease::Linear;
    const uint32_t index = Allocate(std::move(data));
    return Sequence(index, _slots[index].Generation);
}

// Looks up by slot alone and also returns dead tweens that are not freed yet, so callers test
// Alive. Find checks the handle's generation as well.
TweenData* TweenPool::Data(uint32_t index) {
    return index < _slots.size() ? _slots[index].Data.get() : nullptr;
}

TweenData* TweenPool::Find(const Tween& tween) {
    if (tween._index >= _slots.size()) {
        return nullptr;
    }
    Slot& slot = _slots[tween._index];
    if (!slot.Data || slot.Generation != tween._generation || !slot.Data->Alive) {
        return nullptr;
    }
    return slot.Data.get();
}

bool TweenPool::LinkAlive(const TweenData& data) const {
    for (const auto& link : data.Links) {
        const auto object = link.lock();
        // An object can be destroyed while a shared pointer still holds it, so an expired link is
        // not the only sign. A tween without links always passes.
        if (!object || object->IsDestroyed()) {
            return false;
        }
    }
    return true;
}

void TweenPool::Update(UpdateType type, float scaledDelta, float unscaledDelta) {
    Scope scope(*this);
    // Tweens made by callbacks during this pass start on the next one.
    const size_t count = _active.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = _active[i];
        TweenData* data = Data(index);
        // Nested tweens are skipped because their sequence plays them from its own position.
        if (data == nullptr || !data->Alive || data->InSequence || data->Update != type) {
            continue;
        }
        const bool real = type == UpdateType::Independent || data->IgnoreTimeScale;
        const double delta = static_cast<double>(real ? unscaledDelta : scaledDelta) * data->TimeScale;
        if (delta <= 0.0) {
            continue;
        }
        Play(index, data->Time + delta, false);
        // The kill happens here and not in Play, because Play also serves nested tweens, which
        // must survive completion to be rewound or played backwards.
        if (data->Alive && data->Completed) {
            Die(index);
        }
    }
}

// Reads the start values and runs OnStart. False means the tween died on the way, through a lost
// link or its own callback, and must not be played on.
bool TweenPool::Begin(uint32_t index) {
    TweenData* data = Data(index);
    // Set before any outside code runs, so a call back into the pool cannot begin the tween twice.
    data->Started = true;
    if (!LinkAlive(*data)) {
        data->LostTarget = true;
        Die(index);
        return false;
    }
    if (data->IsSequence) {
        // Stable, so items at the same time keep the order in which they were added.
        std::stable_sort(data->Items.begin(), data->Items.end(),
                         [](const TweenData::Item& a, const TweenData::Item& b) { return a.At < b.At; });
    }
    if (data->Action) {
        data->Action->Begin(data->Relative);
    }
    Call(data->OnStart);
    return data->Alive;
}

// Moves the tween to an absolute time on its clock, delay included; for a nested tween that may be
// backwards. With delay 1, duration 0.5 and 3 loops, time 2.2 gives local 1.2, loop 2 and t = 0.4.
// forceStart skips the delay and the early return.
void TweenPool::Play(uint32_t index, double time, bool forceStart) {
    TweenData* data = Data(index);
    if (data == nullptr || !data->Alive) {
        return;
    }
    // A sequence passes position - At, which is negative before the child's place and beyond Span
    // after it; clamping parks the child at the nearer end.
    time = std::clamp(time, 0.0, data->Span());
    const double previous = data->Time;
    if (data->Started && time == previous && !forceStart) {
        return;  // a nested tween parked at either end
    }
    data->Time = time;
    if (!data->Started) {
        // A tween with no length starts (and ends) on its first update.
        const bool waiting = time < data->Delay || (time <= 0.0 && data->Span() > 0.0);
        if ((waiting && !forceStart) || !Begin(index)) {
            return;
        }
    }

    const double duration = data->Duration;
    const bool endless = data->Loops < 0;
    // For endless tweens this only caps loopOf, so the cast to int cannot overflow.
    const int lastLoop = endless ? INT_MAX : std::max(1, data->Loops) - 1;
    const double local = std::max(0.0, time - data->Delay);
    const bool finished = !endless && local + TIME_EPSILON >= duration * std::max(1, data->Loops);
    const auto loopOf = [&](double at) {
        if (duration <= 0.0) {
            return endless ? 0 : lastLoop;
        }
        const double loop = std::floor((at + TIME_EPSILON) / duration);
        return loop >= static_cast<double>(lastLoop) ? lastLoop : static_cast<int>(loop);
    };

    // Each loop passed on the way ends properly, so a sequence runs every callback of every loop.
    const int toLoop = finished ? lastLoop : loopOf(local);
    // One long step from local 0.4 to 1.2 with duration 0.5 ends loops 0 and 1 before loop 2 is
    // applied. Moving backwards, the body does not run.
    for (int loop = loopOf(std::max(0.0, previous - data->Delay)); loop < toLoop; ++loop) {
        ApplyLoop(index, loop, 1.0);
        if (!data->Alive) {
            return;
        }
        // Children must return to their start to play again; with Yoyo the next loop plays them
        // backwards instead.
        if (data->Loop == LoopType::Restart) {
            RewindItems(index);
        }
    }
    // A tween that finished within the epsilon gets exactly 1, not a value just short of it.
    const double t =
        (finished || duration <= 0.0) ? 1.0 : std::clamp((local - toLoop * duration) / duration, 0.0, 1.0);
    ApplyLoop(index, toLoop, t);
    if (!data->Alive) {
        return;
    }
    Call(data->OnUpdate);
    if (!data->Alive) {
        return;
    }
    // The flag keeps OnComplete from running again while the tween rests at its end. Moving back
    // before the end clears it, so a nested tween can complete once more.
    if (finished && !data->Completed) {
        data->Completed = true;
        Call(data->OnComplete);
    } else if (!finished) {
        data->Completed = false;
    }
}

void TweenPool::ApplyLoop(uint32_t index, int loop, double t) {
    TweenData* data = Data(index);
    // Checked before each write, as the object may have been destroyed since the last one.
    if (!LinkAlive(*data)) {
        data->LostTarget = true;
        Die(index);
        return;
    }
    // Odd Yoyo loops run backwards: t = 0.25 becomes 0.75. Reversing before the ease makes the way
    // back mirror the way out.
    const bool forward = data->Loop == LoopType::Restart || loop % 2 == 0;
    const float eased = EasedProgress(*data, forward ? t : 1.0 - t);
    if (data->IsSequence) {
        // An overshooting ease would otherwise leave the timeline.
        PlaySequence(index, std::clamp(static_cast<double>(eased) * data->Duration, 0.0,
                                       static_cast<double>(data->Duration)));
    } else if (data->Action) {
        data->Action->Apply(eased);
    }
}

void TweenPool::PlaySequence(uint32_t index, double position) {
    TweenData* data = Data(index);
    const double previous = data->SequenceTime;
    data->SequenceTime = position;
    // The item list does not change once the sequence has started.
    const auto& items = data->Items;
    const bool forward = position >= previous;
    for (size_t n = 0; n < items.size(); ++n) {
        // Backwards, later items go first, so where children drive the same value the earlier one
        // has the last word.
        const TweenData::Item& item = items[forward ? n : items.size() - 1 - n];
        if (item.HasChild) {
            TweenData* child = Find(item.Child);
            if (child == nullptr) {
                continue;  // killed on its own
            }
            Play(item.Child._index, position - item.At, false);
            // The child may have died inside Play, but the open Scope still holds its data. A lost
            // target ends the whole sequence, whereas a child killed on its own is merely skipped.
            if (child->LostTarget) {
                data->LostTarget = true;
                Die(index);
                return;
            }
        } else if (forward && previous < item.At && item.At <= position) {
            Call(item.Callback);
        }
        if (!data->Alive) {
            return;
        }
    }
}

void TweenPool::RewindItems(uint32_t index) {
    TweenData* data = Data(index);
    if (!data->IsSequence) {
        return;
    }
    const auto& items = data->Items;
    // Last to first, so that the earliest child writes its start value last and that value stands.
    for (auto it = items.rbegin(); it != items.rend() && data->Alive; ++it) {
        if (it->HasChild) {
            Rewind(it->Child);
        }
    }
    data->SequenceTime = -1.0;
}

// Puts a child back to time 0 but leaves Started set, so the next loop reuses its start values and
// does not run OnStart again. A child that never started has changed nothing and is left alone.
void TweenPool::Rewind(const Tween& tween) {
    TweenData* data = Find(tween);
    if (data == nullptr || !data->Started) {
        return;
    }
    if (data->IsSequence) {
        RewindItems(tween._index);
    } else {
        ApplyLoop(tween._index, 0, 0.0);
    }
    data->Time = 0.0;
    data->Completed = false;
}

void TweenPool::Die(uint32_t index) {
    TweenData* data = Data(index);
    if (data == nullptr || !data->Alive) {
        return;
    }
    // Cleared first, so a kill from within OnKill, or through a child, returns at once.
    data->Alive = false;
    Slot& slot = _slots[index];
    // Invalidates every handle to this tween. The wrap skips 0, which default handles carry.
    slot.Generation = slot.Generation + 1 == 0 ? 1 : slot.Generation + 1;
    _dead.push_back(index);
    // Children die with their sequence, and their OnKill runs before its own.
    for (const auto& item : data->Items) {
        if (item.HasChild) {
            if (TweenData* child = Find(item.Child)) {
                (void)child;
                Die(item.Child._index);
            }
        }
    }
    Call(data->OnKill);
}

void TweenPool::FreeDead() {
    // Also ends the recursion: closing the Scope below calls this function again, until no new
    // tween has died.
    if (_dead.empty()) {
        return;
    }
    std::erase_if(_active, [this](uint32_t index) {
        const TweenData* data = Data(index);
        return data == nullptr || !data->Alive;
    });
    // The data moves out first, so the slots and lists are consistent before any destructor runs
    // outside code.
    std::vector<std::unique_ptr<TweenData>> dead;
    for (const uint32_t index : _dead) {
        if (_slots[index].Data) {
            dead.push_back(std::move(_slots[index].Data));
            _free.push_back(index);
        }
    }
    _dead.clear();
    // Destroying callbacks may release objects that kill tweens of their own.
    Scope scope(*this);
    dead.clear();
}

void TweenPool::Kill(uint32_t index, bool complete) {
    Scope scope(*this);
    TweenData* data = Data(index);
    if (data == nullptr || !data->Alive) {
        return;
    }
    if (complete) {
        Complete(index);
        return;
    }
    Die(index);
}

void TweenPool::Complete(uint32_t index) {
    Scope scope(*this);
    TweenData* data = Data(index);
    if (data == nullptr || !data->Alive) {
        return;
    }
    if (data->Loops < 0) {
        // An endless tween ends with the end of its current loop.
        if (!data->Started && !Begin(index)) {
            return;
        }
        const double local = std::max(0.0, data->Time - data->Delay);
        // Time 1.3 with duration 0.5 and no delay is loop 2. With Yoyo, the end of an odd loop is
        // the start value.
        const int loop = data->Duration > 0.0f ? static_cast<int>(std::floor(local / data->Duration)) : 0;
        ApplyLoop(index, loop, 1.0);
        if (!data->Alive) {
            return;
        }
        Call(data->OnUpdate);
        if (data->Alive && !data->Completed) {
            data->Completed = true;
            Call(data->OnComplete);
        }
    } else {
        // Plays through all remaining loops, so a sequence still runs the callbacks it has not
        // reached.
        Play(index, data->Span(), true);
    }
    // A nested tween stays alive at its end, since its sequence may rewind it.
    if (data->Alive && !data->InSequence) {
        Die(index);
    }
}

int TweenPool::KillTarget(const void* target, bool complete) {
    Scope scope(*this);
    // Collected first, because callbacks run by Kill may create tweens and change _active during
    // the walk.
    std::vector<uint32_t> matches;
    for (const uint32_t index : _active) {
        const TweenData* data = Data(index);
        // A null target matches the top-level tweens that have no id.
        if (data != nullptr && data->Alive && !data->InSequence && data->TargetId == target) {
            matches.push_back(index);
        }
    }
    for (const uint32_t index : matches) {
        Kill(index, complete);
    }
    return static_cast<int>(matches.size());
}

int TweenPool::CompleteTarget(const void* target) {
    return KillTarget(target, true);
}

int TweenPool::ActiveCount() const {
    int count = 0;
    for (const uint32_t index : _active) {
        const TweenData* data = _slots[index].Data.get();
        // Dead tweens stay listed until the outermost Scope ends, so they are filtered here. A
        // sequence counts as one.
        if (data != nullptr && data->Alive && !data->InSequence) {
            ++count;
        }
    }
    return count;
}

TweenData* TweenPool::EditableSequence(const Sequence& sequence) {
    TweenData* data = Find(sequence);
    if (data == nullptr) {
        return nullptr;  // a stale handle: nothing to do
    }
    if (!data->IsSequence) {
        Log::Warning("Tween is not a sequence; nothing was added");
        return nullptr;
    }
    // Playback walks the sorted item list by reference, so the list must not change from here on.
    if (data->Started) {
        Log::Warning("Sequence has already started; nothing was added");
        return nullptr;
    }
    return data;
}

void TweenPool::Attach(TweenData& sequence, float at, const Tween& tween) {
    TweenData* child = Find(tween);
    if (child == nullptr) {
        Log::Warning("Cannot add a killed or completed tween to a sequence");
        return;
    }
    // A sequence inside itself would play itself without end.
    if (child == &sequence || child->InSequence || child->Started) {
        Log::Warning("Cannot add a tween that has started or is already in a sequence");
        return;
    }
    // Its infinite span would make the sequence infinitely long as well.
    if (child->Loops < 0) {
        Log::Warning("An endless tween plays once inside a sequence");
        child->Loops = 1;
    }
    child->InSequence = true;
    sequence.Items.push_back({at, tween, true, {}});
    sequence.LastPlaced = at;
    // Grows only when the child ends later: one at 1 s with a span of 0.5 s turns 1.2 into 1.5 but
    // leaves 2 as it is. The span is read now, so a delay or loops set on the child later do not
    // lengthen the sequence.
    sequence.Duration = std::max(sequence.Duration, static_cast<float>(at + child->Span()));
}

void TweenPool::Append(const Sequence& sequence, const Tween& tween) {
    if (TweenData* data = EditableSequence(sequence)) {
        Attach(*data, data->Duration, tween);
    }
}

void TweenPool::Join(const Sequence& sequence, const Tween& tween) {
    if (TweenData* data = EditableSequence(sequence)) {
        // LastPlaced is 0 before the first placed tween, so Join then starts at the beginning.
        Attach(*data, data->LastPlaced, tween);
    }
}

void TweenPool::Insert(const Sequence& sequence, float at, const Tween& tween) {
    if (TweenData* data = EditableSequence(sequence)) {
        Attach(*data, std::max(0.0f, at), tween);
    }
}

void TweenPool::AppendCallback(const Sequence& sequence, Tween::Callback callback) {
    if (TweenData* data = EditableSequence(sequence)) {
        data->Items.push_back({data->Duration, {}, false, std::move(callback)});
    }
}

void TweenPool::InsertCallback(const Sequence& sequence, float at, Tween::Callback callback) {
    if (TweenData* data = EditableSequence(sequence)) {
        at = std::max(0.0f, at);
        data->Items.push_back({at, {}, false, std::move(callback)});
        // Playback stops at Duration, so a later callback would never be reached without this.
        // LastPlaced stays, and Join still lines up with the last tween.
        data->Duration = std::max(data->Duration, at);
    }
}

void TweenPool::PrependInterval(const Sequence& sequence, float seconds) {
    if (TweenData* data = EditableSequence(sequence)) {
        seconds = std::max(0.0f, seconds);
        for (auto& item : data->Items) {
            item.At += seconds;
        }
        // Has to move with the items, or a following Join would start too early.
        data->LastPlaced += seconds;
        data->Duration += seconds;
    }
}

void TweenPool::AppendInterval(const Sequence& sequence, float seconds) {
    if (TweenData* data = EditableSequence(sequence)) {
        data->Duration += std::max(0.0f, seconds);
    }
}

// Drops all tweens without running OnKill. The slots stay and their generations go up, so handles
// from before remain invalid.
void TweenPool::Reset() {
    std::vector<std::unique_ptr<TweenData>> dead;
    for (uint32_t index = 0; index < _slots.size(); ++index) {
        Slot& slot = _slots[index];
        if (slot.Data) {
            slot.Generation = slot.Generation + 1 == 0 ? 1 : slot.Generation + 1;
            dead.push_back(std::move(slot.Data));
            _free.push_back(index);
        }
    }
    _active.clear();
    _dead.clear();
    _random.seed(RANDOM_SEED);
    // Raised by hand so that Scopes opened by destructors do not reach 0 and free while the list
    // is being cleared.
    ++_depth;
    dead.clear();
    --_depth;
}

}  // namespace Engine
