/*
 * Decides which IHudGame the HUD widgets talk to. Two slots hold the candidates: the running game
 * and an optional installed override, which wins while it is set. The running slot is never empty,
 * because NoHudGame stands in when there is no game, so Current always has an object to return.
 */
#include "game/presentation/hud/HudGame.h"

#include "engine/core/EngineLoop.h"

namespace Game::Scripts {
namespace {

// Answers nothing: there is no game.
class NoHudGame final : public IHudGame {
public:
    std::shared_ptr<GameParam> Param(GameParamType) override { return nullptr; }
    std::shared_ptr<GameProgress> Progress(GameParamType) override { return nullptr; }
    void AddResource(GameParamType, float) override {}
    bool LevelUpRewardPending() override { return false; }
    void OpenLevelUpWindow() override {}
    GeneralTools::Event<>* LevelUpWindowClosed() override { return nullptr; }
};

// A static inside a function is built on first use, so the slot is ready even for code that runs
// during static initialisation.
std::shared_ptr<IHudGame>& Running() {
    static std::shared_ptr<IHudGame> running = std::make_shared<NoHudGame>();
    return running;
}

std::shared_ptr<IHudGame>& Installed() {
    static std::shared_ptr<IHudGame> installed;
    return installed;
}

}  // namespace

// The reference lasts only while its slot keeps that object, so ask again for each use instead of
// storing it.
IHudGame& HudGame::Current() {
    return Installed() ? *Installed() : *Running();
}

void HudGame::SetRunningGame(std::shared_ptr<IHudGame> game) {
    Running() = game ? std::move(game) : std::make_shared<NoHudGame>();
}

void HudGame::Install(std::shared_ptr<IHudGame> game) {
    Installed() = std::move(game);
}

namespace {
// A test's installed answers do not outlive it.
[[maybe_unused]] const int RESET_HOOK = Engine::EngineLoop::AddHook(
    Engine::EngineLoop::Phase::Reset, [] { HudGame::Install(nullptr); },
    Engine::EngineLoop::ResetOrder::SYSTEMS);
}  // namespace

}  // namespace Game::Scripts
