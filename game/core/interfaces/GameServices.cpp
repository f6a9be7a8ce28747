/*
 * Keeps two independent service slots, one for the game and one for its tiles, each with a current
 * object and a running-game object to fall back on. Callers read the current one, installing
 * replaces it, and a reset copies the running one back. Null objects fill both slots at first, so
 * callers get a working reference before any game is set.
 */
#include "game/core/interfaces/GameServices.h"

#include "engine/core/EngineLoop.h"

namespace Game::Scripts {
namespace {

// No running game: nothing changes, every level reads 1, there is no player and no container.
class NullGameServices final : public IGameServices {
public:
    void AddMoney(float) override {}
    void AddResource(GameParamType, float) override {}
    // Matches the level at which a real game creates a missing parameter, so level-based
    // calculations start from 1 rather than 0.
    int ParamLevel(GameParamType) override { return 1; }
    IInteractablePlayer* InteractablePlayer() override { return nullptr; }
    Engine::Transform* PlayerTransform() override { return nullptr; }
    Engine::Transform* CoinRoot() override { return nullptr; }
    Engine::Transform* ResourceRoot() override { return nullptr; }
    Engine::Transform* UnitRoot() override { return nullptr; }
    Engine::Transform* WorldCanvasRoot() override { return nullptr; }
    void SetPlayerInSafeArea(bool) override {}
    void ShowResourcePopup(GameParamType, int, const glm::vec3&) override {}
    void ShowToolHitFx(GameParamType, const glm::vec3&) override {}
    void ShowBulletHitFx(const glm::vec3&) override {}
    void ShowMuzzleFx(const glm::vec3&, const glm::quat&, float) override {}
    void ShowHealFx(const glm::vec3&) override {}
    void PlaySound(GameSoundType, float, float) override {}
    void LightHaptic() override {}
    void ShowDayClock(const std::string&) override {}
    void TurnDayDial(DayTime) override {}
    // Callers must check for null before subscribing. The flag, poof and raider calls aren't
    // overridden here because their base versions already do nothing or return false.
    GeneralTools::Event<>* AllModelsCreated() override { return nullptr; }
};

// Items land at once; nobody pays.
class InstantFlights final : public ISpendFlights {
public:
    void FlyCoin(const glm::vec3&, const glm::vec3&) override {}
    void FlyItem(CollectableItemType, const glm::vec3&, Engine::Transform*, const glm::vec3&,
                 std::function<void()> arrived) override {
        // Runs inside the call, so the caller's arrival code finishes before FlyItem returns. An
        // empty callback would throw std::bad_function_call.
        arrived();
    }
};

// No running game: no saved records, no experience, always day.
class NullTileWorld final : public ITileWorld {
public:
    std::shared_ptr<TileData> SavedRecord(int) override { return nullptr; }
    void KeepRecord(const std::shared_ptr<TileData>&) override {}
    int ExperiencePerTile() override { return 0; }
    void GrantExperience(int, const glm::vec3&) override {}
    bool IsNight() override { return false; }
    Engine::Color NightColor() override { return Engine::Color::White(); }
    float TransitionTime() override { return 0.0f; }
    void ShowOpened(const glm::vec3&) override {}
    // There may be no payer, but the flights below are never null, so waiting arrival callbacks
    // still run.
    std::shared_ptr<ISpendPayer> SpendPayer() override { return nullptr; }
    std::shared_ptr<ISpendFlights> SpendFlights() override { return std::make_shared<InstantFlights>(); }
};

// Member order matters: initialisers run from top to bottom, and the last two copy the pointers
// made by the first two.
struct Slots {
    std::shared_ptr<IGameServices> RunningServices = std::make_shared<NullGameServices>();
    std::shared_ptr<ITileWorld> RunningTiles = std::make_shared<NullTileWorld>();
    std::shared_ptr<IGameServices> Services = RunningServices;
    std::shared_ptr<ITileWorld> Tiles = RunningTiles;
};

// Built on first use, so start-up code in another source file can call in without depending on
// static initialisation order.
Slots& State() {
    static Slots slots;
    return slots;
}

// A services object a test installed must not outlive its test: every engine reset puts the running
// game's back. Registered at start-up, before any test or frame runs.
[[maybe_unused]] const int RESET_HOOK =
    Engine::EngineLoop::AddHook(Engine::EngineLoop::Phase::Reset, [] { GameServices::Reset(); });

}  // namespace

// The reference doesn't keep the object alive; fetch it again after an install or reset instead of
// storing it.
IGameServices& GameServices::Current() {
    return *State().Services;
}

ITileWorld& GameServices::Tiles() {
    return *State().Tiles;
}

// Changes only the current object. The running game's stays in its own slot, ready for the next
// reset, and the tiles slot is untouched.
void GameServices::Install(std::shared_ptr<IGameServices> services) {
    State().Services = services ? std::move(services) : State().RunningServices;
}

void GameServices::InstallTiles(std::shared_ptr<ITileWorld> tiles) {
    State().Tiles = tiles ? std::move(tiles) : State().RunningTiles;
}

// A null argument keeps that slot's earlier running object. The closing reset still covers both
// slots, so SetRunningGame(services, nullptr) also discards tiles put in by InstallTiles.
void GameServices::SetRunningGame(std::shared_ptr<IGameServices> services,
                                  std::shared_ptr<ITileWorld> tiles) {
    Slots& slots = State();
    if (services) {
        slots.RunningServices = std::move(services);
    }
    if (tiles) {
        slots.RunningTiles = std::move(tiles);
    }
    Reset();
}

void GameServices::Reset() {
    Slots& slots = State();
    slots.Services = slots.RunningServices;
    slots.Tiles = slots.RunningTiles;
}

}  // namespace Game::Scripts
