/*
 * Counts down in UpdateMe towards one of two returns: OnContinueButtonPressed spends the price
 * fixed in Open, while a successful video costs nothing. Both end in Respawn, which closes the
 * window. _showAd holds the countdown while a video's answer is awaited, and _adHandler keeps the
 * subscription that brings it.
 */
#include "game/presentation/windows/LoseWindow.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "framework/model/Models.h"
#include "game/core/BalanceAccess.h"
#include "game/presentation/ads/AdModel.h"

namespace Game::Scripts {

using GeneralTools::Model::Models;

void LoseWindow::SetGame(std::shared_ptr<IWindowGame> game) {
    _game = std::move(game);
}

void LoseWindow::Init() {
    _ad = Models::Get<AdModel>();
    if (BaseButton* button = _continueButton.Get()) {
        button->SetCallback([this] { OnContinueButtonPressed(); });
    }
    if (BaseButton* button = _adButton.Get()) {
        button->SetCallback([this] { OnAdButtonPressed(); });
    }
    BaseWindow::Init();
}

bool LoseWindow::AdsOn() const {
    return CurrentBalance().Ad && !_ad.expired();
}

GeneralTools::UI::BaseUI& LoseWindow::Open() {
    _timer = DURATION;
    _showAd = false;
    const float money = _game ? _game->Money() : 0.0f;
    // Fixed once for the whole countdown and rounded, so the sum spent is the whole number on the
    // button: 250 money at a share of 0.1 costs 25.
    _bayback = std::round(money * CurrentBalance().SoftForRespawn);
    if (Engine::RichText* text = _continueButtonText.Get()) {
        text->SetText(Engine::Format("NO, RETURN FOR {0}$", static_cast<long long>(_bayback)));
    }
    if (BaseButton* button = _adButton.Get()) {
        button->Owner()->SetActive(AdsOn());
    }
    RedrawTimer();
    return BaseWindow::Open();
}

void LoseWindow::UpdateMe(float deltaTime) {
    if (_showAd) {
        return;
    }
    _timer -= deltaTime;
    RedrawTimer();
    if (_timer <= 0.0f) {
        OnContinueButtonPressed();
        return;
    }
    BaseWindow::UpdateMe(deltaTime);
}

void LoseWindow::RedrawTimer() {
    if (Engine::RichText* text = _timerText.Get()) {
        // Halves go to the even neighbour: 8.5 seconds left reads 8.
        text->SetText(std::to_string(static_cast<long long>(std::nearbyint(std::max(_timer, 0.0f)))));
    }
    if (Engine::UiImage* image = _timerImage.Get()) {
        // With 2.5 seconds left the image is a quarter full; the clamp keeps the last step's
        // negative time out.
        image->SetFillAmount(std::max(_timer, 0.0f) / DURATION);
    }
}

void LoseWindow::OnContinueButtonPressed() {
    if (_game) {
        _game->SpendMoney(_bayback);
    }
    Respawn();
}

void LoseWindow::Respawn() {
    if (_game) {
        _game->RespawnPlayer();
    }
    Close();
}

void LoseWindow::OnAdButtonPressed() {
    const std::shared_ptr<AdModel> ad = _ad.lock();
    // A second press during a video would subscribe again and lose the first id.
    if (_showAd || !ad || !AdsOn()) {
        return;
    }
    _showAd = true;
    // Subscribed before the video is requested, so an answer given inside ShowAd is still heard.
    _adHandler = ad->AdEvent.Add([this](bool success) { OnAdFinished(success); });
    ad->ShowAd(AdPlacement::Respawn, AdVideoType::Reward);
}

void LoseWindow::OnAdFinished(bool success) {
    // One subscription serves one answer; a later video shown for another reason must not respawn
    // the player.
    Unsubscribe();
    if (success) {
        Respawn();
    } else {
        OnContinueButtonPressed();
    }
    _showAd = false;
}

void LoseWindow::Unsubscribe() {
    if (_adHandler == 0) {
        return;
    }
    if (const std::shared_ptr<AdModel> ad = _ad.lock()) {
        ad->AdEvent.Remove(_adHandler);
    }
    _adHandler = 0;
}

// The handler captures this, so it must not outlive the window.
void LoseWindow::OnDestroy() {
    Unsubscribe();
}

}  // namespace Game::Scripts

FRONTIER_REGISTER_COMPONENT(Game::Scripts::LoseWindow)
