/*
 * Units() answers from the installed object first, then the running game's, then a shared one that
 * spawns nothing, so callers get a usable reference in each case. Both pointers are borrowed:
 * whoever sets one must keep the object alive or replace it with null.
 */
#include "game/core/interfaces/RestaurantServices.h"

#include "engine/core/EngineLoop.h"

namespace Game::Scripts {

namespace {

class NoUnits : public IRestaurantUnits {
public:
    Waiter SpawnWaiter(const glm::vec3& /*position*/) override { return {}; }
};

NoUnits& Nothing() {
    static NoUnits nothing;
    return nothing;
}

IRestaurantUnits*& Running() {
    static IRestaurantUnits* running = nullptr;
    return running;
}

IRestaurantUnits*& Installed() {
    static IRestaurantUnits* installed = nullptr;
    return installed;
}

[[maybe_unused]] const int RESET_HOOK =
    Engine::EngineLoop::AddHook(Engine::EngineLoop::Phase::Reset, [] { RestaurantServices::Reset(); });

}  // namespace

IRestaurantUnits& RestaurantServices::Units() {
    if (IRestaurantUnits* installed = Installed()) {
        return *installed;
    }
    if (IRestaurantUnits* running = Running()) {
        return *running;
    }
    return Nothing();
}

void RestaurantServices::SetRunningGame(IRestaurantUnits* units) {
    Running() = units;
}

void RestaurantServices::Install(IRestaurantUnits* units) {
    Installed() = units;
}

void RestaurantServices::Reset() {
    // Only the installed answer goes; the running game's pointer survives an engine reset, since
    // it is set once.
    Installed() = nullptr;
}

}  // namespace Game::Scripts
