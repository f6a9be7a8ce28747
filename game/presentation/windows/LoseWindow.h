#pragma once

#include <memory>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiImage.h"
#include "framework/events/Event.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/BaseWindow.h"
#include "game/presentation/windows/IWindowGame.h"

namespace Game::Scripts {

class AdModel;

// A ten-second countdown to the player's return: paid with a share of the money (continue, or the end of
// the countdown) or for watching a rewarded video. The video is offered only while the balance has ads on
// (otherwise no answer would ever come); while a video plays the countdown waits, and a failed one falls
// back to the paid return. Nothing in the game opens it.
class LoseWindow : public GeneralTools::UI::BaseWindow {
public:
    using BaseButton = Plugins::GeneralTools::Scripts::UI::BaseButton;
    using BaseWindow::Open;

    static constexpr float DURATION = 10.0f;

    // The running game's answers; without them the window pays and respawns nothing.
    void SetGame(std::shared_ptr<IWindowGame> game);
    // Takes the ad model and wires the buttons.
    void Init() override;
    GeneralTools::UI::BaseUI& Open() override;
    void UpdateMe(float deltaTime) override;

    void OnContinueButtonPressed();
    void OnAdButtonPressed();
    void OnAdFinished(bool success);

    float Timer() const { return _timer; }
    float Price() const { return _bayback; }
    bool ShowingAd() const { return _showAd; }
    BaseButton* ContinueButton() const { return _continueButton.Get(); }
    BaseButton* AdButton() const { return _adButton.Get(); }
    Engine::RichText* TimerText() const { return _timerText.Get(); }
    Engine::UiImage* TimerImage() const { return _timerImage.Get(); }
    Engine::RichText* ContinueButtonText() const { return _continueButtonText.Get(); }

    static constexpr auto Fields() {
        return std::tuple_cat(
            BaseWindow::Fields(),
            std::tuple{Engine::Field("_continueButton", &LoseWindow::_continueButton),
                       Engine::Field("_adButton", &LoseWindow::_adButton),
                       Engine::Field("_timerText", &LoseWindow::_timerText),
                       Engine::Field("_timerImage", &LoseWindow::_timerImage),
                       Engine::Field("_continueButtonText", &LoseWindow::_continueButtonText)});
    }

protected:
    void OnDestroy() override;

private:
    bool AdsOn() const;
    void RedrawTimer();
    void Unsubscribe();
    void Respawn();

    Engine::Ref<BaseButton> _continueButton;
    Engine::Ref<BaseButton> _adButton;
    Engine::Ref<Engine::RichText> _timerText;
    Engine::Ref<Engine::UiImage> _timerImage;
    Engine::Ref<Engine::RichText> _continueButtonText;
    std::shared_ptr<IWindowGame> _game;
    std::weak_ptr<AdModel> _ad;
    GeneralTools::Event<bool>::Id _adHandler = 0;
    float _timer = DURATION;
    bool _showAd = false;
    float _bayback = 0.0f;
};

}  // namespace Game::Scripts
