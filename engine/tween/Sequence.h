#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

// A tween made of tweens placed on a timeline, with callbacks at given times. Built before it starts (in
// the frame it is made); a tween added to a sequence is played by it and no longer by its own clock, and is
// killed with it. Positions are in seconds from the start of the sequence; a nested tween's delay and loops
// count into the room it takes. Sequences ease linearly unless given an ease, and loop like tweens.
// A sequence stops itself when the object of one of its tweens is destroyed.
class Sequence : public Tween {
public:
    Sequence() = default;

    // Places the tween at the current end.
    Sequence& Append(Tween tween);
    // Places the tween at the start of the previous Append, Join or Insert (so both run together).
    Sequence& Join(Tween tween);
    // Places the tween at a position.
    Sequence& Insert(float atPosition, Tween tween);
    // Lengthens the sequence by an empty interval at its end.
    Sequence& AppendInterval(float seconds);
    // Moves everything placed so far later by an empty interval at the start.
    Sequence& PrependInterval(float seconds);
    // Calls back when playback reaches the current end.
    Sequence& AppendCallback(Callback callback);
    // Calls back when playback reaches the position.
    Sequence& InsertCallback(float atPosition, Callback callback);

private:
    friend class TweenPool;
    Sequence(uint32_t index, uint32_t generation) : Tween(index, generation) {}
};

}  // namespace Engine
