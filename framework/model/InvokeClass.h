#pragma once

#include <cstdint>

#include "framework/model/InvokeCallback.h"

namespace GeneralTools::Model {

// One scheduled invocation of a model.
struct InvokeClass {
    // The sender that scheduled it; used only to cancel it.
    const void* Owner = nullptr;
    // May be empty: then the invocation falls due without effect.
    InvokeCallback Callback;
    // Seconds left.
    float Time = 0.0f;
    // Tells invocations apart when a callback changes the list it is called from.
    uint64_t Id = 0;
};

}  // namespace GeneralTools::Model
