/*
 * Hands out one shared material per name, so that everyone who asks for a name gets the same
 * object. The first Get reads the definitions; a name asked for the first time is built from them
 * and cached. The engine's reset phase drops both the definitions and the cache.
 */
#include "engine/render/Materials.h"

#include <map>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

struct MaterialStore {
    bool Loaded = false;
    Json Definitions = Json::object();
    std::map<std::string, std::shared_ptr<Material>, std::less<>> ByName;
};

MaterialStore& Store() {
    static MaterialStore store;
    return store;
}

std::shared_ptr<Material> Make(std::string_view name, const Json& definitions) {
    auto material = std::make_shared<Material>(std::string(name));
    const auto it = definitions.find(std::string(name));
    if (it == definitions.end()) {
        // A name the sheet lacks draws plain white: almost always a typo in a template.
        Log::Warning("No material named {0}", std::string(name));
        return material;
    }
    // A value of the wrong type throws, and what was set before it stays: with a bad "unlit", the
    // colour is applied but the queue remains 2000.
    try {
        if (it->contains("color")) {
            Color color;
            FromJson((*it)["color"], color);
            material->SetColor(color);
        }
        material->SetUnlit(it->value("unlit", false));
        material->SetRenderQueue(it->value("renderQueue", 2000));
    } catch (const std::exception& error) {
        Log::Error("Materials.json, material {0}: {1}", std::string(name), error.what());
    }
    return material;
}

}  // namespace

std::shared_ptr<Material> Materials::Get(std::string_view name) {
    MaterialStore& store = Store();
    if (!store.Loaded) {
        // Set before loading, so a missing asset is not tried again on each call; the definitions
        // then stay an empty object.
        store.Loaded = true;
        if (auto json = Resources::LoadJson("Materials"); json && json->is_object()) {
            store.Definitions = std::move(*json);
        }
    }
    if (const auto it = store.ByName.find(name); it != store.ByName.end()) {
        return it->second;
    }
    auto material = Make(name, store.Definitions);
    // Unlisted names are cached too, so their warning comes once and a later tint reaches all
    // users.
    store.ByName.emplace(std::string(name), material);
    return material;
}

void Materials::Reset() {
    Store() = MaterialStore{};
}

namespace {
// Loaded and registered materials go with the other asset caches.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { Materials::Reset(); }, EngineLoop::ResetOrder::ASSETS);
}  // namespace

}  // namespace Engine
