#pragma once

#include <memory>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseWindow.h"
#include "game/presentation/windows/IWindowGame.h"

namespace Game::Scripts {

// Offers to play the level again: its button restarts the level behind the loading window and closes.
class ResetWindow : public GeneralTools::UI::BaseWindow {
public:
    using BaseButton = Plugins::GeneralTools::Scripts::UI::BaseButton;

    void SetGame(std::shared_ptr<IWindowGame> game);
    void Init() override;
    void NextLevel();

    BaseButton* NextButton() const { return _nextButton.Get(); }

    static constexpr auto Fields() {
        return std::tuple_cat(BaseWindow::Fields(),
                              std::tuple{Engine::Field("_nextButton", &ResetWindow::_nextButton)});
    }

private:
    Engine::Ref<BaseButton> _nextButton;
    std::shared_ptr<IWindowGame> _game;
};

}  // namespace Game::Scripts
