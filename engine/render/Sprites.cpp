#include "engine/render/Sprites.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MathJson.h"
#include "engine/render/PngStream.h"

namespace Engine {
namespace {

constexpr std::string_view INDEX_NAME = "Sprites/Sprites";

struct SpriteStore {
    bool Loaded = false;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> ByName;
    std::set<std::string, std::less<>> Missing;
    // Sheets whose image is still being decoded (LoadPart); their sprites are listed already.
    std::vector<std::unique_ptr<PngStream>> Decoding;
};

SpriteStore& Store() {
    static SpriteStore store;
    return store;
}

// Kept apart from the store, which Reset replaces: the count goes on rising across resets.
uint64_t& StoreGeneration() {
    static uint64_t generation = 0;
    return generation;
}

// The sheet's texture: decoded later, a band at a time, when it can be streamed; else read whole now.
std::shared_ptr<Texture> OpenSheetImage(const std::filesystem::path& path, const std::string& file) {
    if (auto stream = PngStream::Open(path, file)) {
        auto texture = stream->Image();
        Store().Decoding.push_back(std::move(stream));
        return texture;
    }
    return Texture::LoadPng(path, file);
}

void LoadSheet(const Json& sheet) {
    const std::string file = sheet.value("file", "");
    const auto path = Resources::Locate(file, ".png");
    if (!path) {
        Log::Error("Sprite sheet {0}.png is missing", file);
        return;
    }
    auto texture = OpenSheetImage(*path, file);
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
        ++StoreGeneration();
    }
}

// Decodes every sheet's image up to the given share of its rows (0 to 1); finished images are let go.
void DecodeSheets(double share) {
    auto& decoding = Store().Decoding;
    for (const auto& stream : decoding) {
        stream->DecodeUpTo(share >= 1.0 ? stream->Height()
                                        : static_cast<int>(share * static_cast<double>(stream->Height())));
    }
    if (share >= 1.0) {
        decoding.clear();
    }
}

void ReadIndex() {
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

void EnsureLoaded() {
    ReadIndex();
    if (!Store().Decoding.empty()) {
        DecodeSheets(1.0);
    }
}

}  // namespace

void Sprites::Load() {
    EnsureLoaded();
}

void Sprites::LoadPart(int part, int parts) {
    // Without sprites in the assets there is nothing to read ahead; a sprite asked for says so.
    if (!Store().Loaded && !Resources::Exists(INDEX_NAME)) {
        return;
    }
    ReadIndex();
    if (parts <= 0 || part + 1 >= parts) {
        DecodeSheets(1.0);
        return;
    }
    DecodeSheets(static_cast<double>(std::max(part, 0) + 1) / static_cast<double>(parts));
}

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
        ++StoreGeneration();
    }
}

void Sprites::Reset() {
    Store() = SpriteStore{};
    ++StoreGeneration();
}

uint64_t Sprites::Generation() {
    return StoreGeneration();
}

namespace {
// Loaded sprites go with the other asset caches.
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { Sprites::Reset(); }, EngineLoop::ResetOrder::ASSETS);
}  // namespace

}  // namespace Engine
