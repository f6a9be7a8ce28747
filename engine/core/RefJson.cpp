/*
 * Holds the single current-context pointer, null until a scope sets it.
 */
#include "engine/core/RefJson.h"

namespace Engine {

ReferenceContext*& ReferenceContext::CurrentSlot() {
    static ReferenceContext* current = nullptr;
    return current;
}

ReferenceContext* ReferenceContext::Current() {
    return CurrentSlot();
}

}  // namespace Engine
