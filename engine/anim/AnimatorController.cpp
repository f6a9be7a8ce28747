/*
 * Loads state machine assets by name and keeps one shared copy of each in a process-wide map. Load
 * consults the map first, then reads and converts the JSON, and stores the outcome whatever it
 * was. An entry lasts until ResetCache, which the reset hook calls.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    return cache;
}

}  // namespace

// With duplicate names the first clip wins. The pointer leads into Clips, so it lives no longer
// than the controller.
const AnimationClip* AnimatorController::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : Clips) {
        if (clip.Name == name) {
            return &clip;
        }
    }
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
    auto& cache = Cache();
    if (const auto it = cache.find(name); it != cache.end()) {
        return it->second;
    }
    std::shared_ptr<AnimatorController> controller;
    const std::optional<Json> json = Resources::LoadJson(name);
    if (!json) {
        Log::Error("Animator controller {0} is missing", name);
    } else {
        try {
            controller = std::make_shared<AnimatorController>();
            FromJson(*json, *controller);
        } catch (const DataError& error) {
            Log::Error("Animator controller {0}: {1}", name, error.what());
            controller.reset();
        }
    }
    // A null result is stored too, so a missing or malformed asset is looked up and logged once,
    // not on every call.
    cache.emplace(std::string(name), controller);
    return controller;
}

void AnimatorController::ResetCache() {
    Cache().clear();
}

namespace {
// Loaded controllers go with the other asset caches.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { AnimatorController::ResetCache(); }, EngineLoop::ResetOrder::ASSETS);
}  // namespace

}  // namespace Engine
