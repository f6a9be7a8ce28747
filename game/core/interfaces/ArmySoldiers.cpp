#include "game/core/interfaces/ArmySoldiers.h"

#include "engine/core/EngineLoop.h"

namespace Game::Scripts {

namespace {

// Engine::EngineLoop::Reset() leaves a clean game: the soldiers of the run that ended are forgotten.
[[maybe_unused]] const int RESET_HOOK =
    Engine::EngineLoop::AddHook(Engine::EngineLoop::Phase::Reset, [] { ArmySoldiers::Reset(); });

}  // namespace

}  // namespace Game::Scripts
