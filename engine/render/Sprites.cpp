#include "engine/render/Sprites.h"

#include <map>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MathJson.h"

namespace Engine {
namespace {

constexpr std::string_view INDEX_NAME = "Sprites/Sprites";

struct SpriteStore {
    bool Loaded = false;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> ByName;
    std::set<std::string, std::less<>> Missing;
};

SpriteStore& Store() {
    static SpriteStore store;
    return store;
}

void LoadSheet(const Json& sheet) {
    const std::string file = sheet.value("file", "");
    const auto path = Resources::Locate(file, ".png");
    if (!path) {
        Log::Error("Sprite sheet {0}.png is missing", file);
        return;
    }
    auto texture = Texture::LoadPng(*path, file);
    if (!texture) {
        return;
    }
    for (const Json& entry : sheet.value("sprites", Json::array())) {
        auto sprite = std::make_shared<Sprite>();
        sprite->Name = entry.value("name", "");
        sprite->Texture = texture;
        FromJson(entry.at("rect"), sprite->Rect);
        if (entry.contains("pivot")) {
            FromJson(entry["pivot"], sprite->Pivot);
        }
        if (entry.contains("border")) {
            FromJson(entry["border"], sprite->Border);
        }
        Store().ByName[sprite->Name] = std::move(sprite);
    }
}

void EnsureLoaded() {
    SpriteStore& store = Store();
    if (store.Loaded) {
        return;
    }
    store.Loaded = true;
    const auto index = Resources::LoadJson(INDEX_NAME);
    if (!index) {
        Log::Warning("No sprite index {0}.json in the assets", std::string(INDEX_NAME));
        return;
    }
    try {
        for (const Json& sheet : index->value("sheets", Json::array())) {
            LoadSheet(sheet);
        }
    } catch (const std::exception& error) {
        Log::Error("Sprite index {0}.json: {1}", std::string(INDEX_NAME), error.what());
    }
}

}  // namespace

std::shared_ptr<Sprite> Sprites::Get(std::string_view name) {
    EnsureLoaded();
    SpriteStore& store = Store();
    if (const auto it = store.ByName.find(name); it != store.ByName.end()) {
        return it->second;
    }
    if (!name.empty() && store.Missing.insert(std::string(name)).second) {
        Log::Warning("No sprite named {0}", std::string(name));
    }
    return nullptr;
}

bool Sprites::Has(std::string_view name) {
    EnsureLoaded();
    return Store().ByName.contains(name);
}

std::vector<std::string> Sprites::Names() {
    EnsureLoaded();
    std::vector<std::string> names;
    for (const auto& [name, sprite] : Store().ByName) {
        names.push_back(name);
    }
    return names;
}

void Sprites::Add(std::shared_ptr<Sprite> sprite) {
    EnsureLoaded();
    if (sprite) {
        Store().Missing.erase(sprite->Name);
        Store().ByName[sprite->Name] = std::move(sprite);
    }
}

void Sprites::Reset() {
    Store() = SpriteStore{};
}

namespace {
// Loaded sprites go with the other asset caches.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { Sprites::Reset(); }, EngineLoop::ResetOrder::ASSETS);
}  // namespace

}  // namespace Engine
