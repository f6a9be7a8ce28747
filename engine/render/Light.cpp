/*
 * Keeps the list of enabled lights in the order they were enabled: a light adds itself on enabling
 * and erases itself on disabling.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}

}  // namespace

const std::vector<Light*>& Light::AllEnabled() {
    return Registry();
}
void Light::OnEnable() {
    Registry().push_back(this);
}
void Light::OnDisable() {
    std::erase(Registry(), this);
}

}  // namespace Engine

FRONTIER_REGISTER_COMPONENT(Engine::Light)
