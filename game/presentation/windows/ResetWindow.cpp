/*
 * Init wires the one button to NextLevel, which restarts the level through the game given to
 * SetGame; without a game the press only closes the window.
 */
#include "game/presentation/windows/ResetWindow.h"

#include <utility>

#include "engine/core/TypeRegistry.h"

namespace Game::Scripts {

void ResetWindow::SetGame(std::shared_ptr<IWindowGame> game) {
    _game = std::move(game);
}

void ResetWindow::Init() {
    if (BaseButton* next = _nextButton.Get()) {
        next->SetCallback([this] { NextLevel(); });
    }
    BaseWindow::Init();
}

void ResetWindow::NextLevel() {
    if (_game) {
        _game->RestartLevel();
    }
    Close();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::ResetWindow)
