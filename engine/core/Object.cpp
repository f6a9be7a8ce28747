/*
 * Numbers objects from 1 in construction order and counts destroy marks in one stamp shared by
 * all.
 */
#include "engine/core/Object.h"

namespace Engine {
namespace {
uint64_t g_nextInstanceId = 1;
uint64_t g_destroyStamp = 0;
}  // namespace

Object::Object() : _instanceId(g_nextInstanceId++) {}

uint64_t Object::DestroyStamp() {
    return g_destroyStamp;
}

void Object::MarkDestroyed() {
    _destroyed = true;
    ++g_destroyStamp;
}

}  // namespace Engine
