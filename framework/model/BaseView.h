#pragma once

#include "framework/pooling/BaseBehaviour.h"

namespace GeneralTools::Model {

// Base of every world view. A pooled view goes: parked (inactive) -> popped -> Init -> bound to its model
// -> StartMe when the model starts -> driven by its model -> Clear, which drops the model -> parked again.
class BaseView : public Pooling::BaseBehaviour {
public:
    // Called when a model takes the view from the pool.
    virtual void Init() {}
    // Called before the view goes back to the pool.
    virtual void Clear() {}
};

}  // namespace GeneralTools::Model
