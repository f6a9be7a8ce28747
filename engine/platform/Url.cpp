/*
 * Lets only http and https addresses through to a browser. Open checks the address first, then
 * gives it to the opener set through SetOpener, or to SDL when there is none. The engine loop's
 * reset phase empties that slot.
 */
#include "engine/platform/Url.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/core/EngineLoop.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

Url::Opener& OpenerSlot() {
    static Url::Opener opener;
    return opener;
}

const bool RESET_REGISTERED = [] {
    EngineLoop::AddHook(
        EngineLoop::Phase::Reset, [] { OpenerSlot() = nullptr; }, EngineLoop::ResetOrder::SYSTEMS);
    return true;
}();

}  // namespace

void Url::SetOpener(Opener opener) {
    OpenerSlot() = std::move(opener);
}

bool Url::IsWebAddress(std::string_view url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool scheme = lower.starts_with("http://") || lower.starts_with("https://");
    // Spaces, control characters and non-ASCII bytes fail, so such characters have to come
    // percent-encoded.
    const bool printable =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 32 && c < 127; });
    return scheme && printable;
}

bool Url::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening {0}: only http and https addresses are opened", std::string(url));
        return false;
    }
    if (const Opener& opener = OpenerSlot()) {
        return opener(url);
    }
    // SDL wants a terminated string, which a string_view does not promise, hence the copy.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("Could not open {0}: {1}", std::string(url), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine
