/*
 * Forwards each building call to the TweenPool singleton and returns the same handle, so calls
 * chain. The handle carries just an index and a generation; the pool resolves them, decides
 * whether the sequence can still be edited and changes its item list. A refused call returns the
 * handle all the same.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenPool.h"

namespace Engine {

Sequence& Sequence::Append(Tween tween) {
    TweenPool::Instance().Append(*this, tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    TweenPool::Instance().Join(*this, tween);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, Tween tween) {
    TweenPool::Instance().Insert(*this, atPosition, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenPool::Instance().AppendInterval(*this, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenPool::Instance().PrependInterval(*this, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    TweenPool::Instance().AppendCallback(*this, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback) {
    TweenPool::Instance().InsertCallback(*this, atPosition, std::move(callback));
    return *this;
}

}  // namespace Engine
