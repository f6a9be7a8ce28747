#include "game/core/balance/GameBalance.h"

#include "engine/core/EngineLoop.h"

namespace Game::Scripts {

namespace {

// Engine::EngineLoop::Reset() leaves a clean game: the balance is read anew on its next use.
[[maybe_unused]] const int RESET_HOOK =
    Engine::EngineLoop::AddHook(Engine::EngineLoop::Phase::Reset, [] { GameBalance::Reset(); });

}  // namespace

}  // namespace Game::Scripts
