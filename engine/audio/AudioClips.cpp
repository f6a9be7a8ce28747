/*
 * Finds sounds by name, loading each from its WAV file on first request and sharing the result
 * from a cache. The cache lives in a function-local static, so it exists whenever it is first
 * needed, and the reset hook empties it.
 */
#include "engine/audio/AudioClips.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// The transparent comparison lets Get search by string_view without building a string.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}

std::shared_ptr<const AudioClip> Load(std::string_view name) {
    const auto path = Resources::Locate("Sounds/" + std::string(name), ".wav");
    if (!path) {
        Log::Warning("No sound named {0}", name);
        return nullptr;
    }
    std::ifstream file(*path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    auto clip = AudioClip::FromWav(std::string(name), bytes);
    if (!clip) {
        Log::Error("The sound {0} is not a 16-bit PCM WAV file", path->string());
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(*clip));
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Get(std::string_view name) {
    auto& cache = Cache();
    if (auto found = cache.find(name); found != cache.end()) {
        return found->second;
    }
    auto clip = Load(name);
    // Failures are stored as null too, so a missing or unreadable sound is neither looked up nor
    // logged again until Reset.
    cache.emplace(std::string(name), clip);
    return clip;
}

// Drops only the cache's share: a clip that a caller still holds stays alive.
void AudioClips::Reset() {
    Cache().clear();
}

namespace {
[[maybe_unused]] const int RESET_HOOK = EngineLoop::AddHook(
    EngineLoop::Phase::Reset, [] { AudioClips::Reset(); }, EngineLoop::ResetOrder::SYSTEMS);
}  // namespace

}  // namespace Engine
