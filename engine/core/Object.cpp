#include "engine/core/Object.h"

namespace Engine {
namespace {
uint64_t g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++) {}

}  // namespace Engine
