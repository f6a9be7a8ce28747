#pragma once

#include <memory>
#include <utility>

#include "framework/ui/BaseWindow.h"
#include "game/presentation/windows/IWindowGame.h"

namespace Game::Scripts {

// An empty window over the game; it only keeps the running game's answers.
class MainGameWindow : public GeneralTools::UI::BaseWindow {
public:
    void SetGame(std::shared_ptr<IWindowGame> game) { _game = std::move(game); }
    IWindowGame* Game() const { return _game.get(); }

private:
    std::shared_ptr<IWindowGame> _game;
};

}  // namespace Game::Scripts
