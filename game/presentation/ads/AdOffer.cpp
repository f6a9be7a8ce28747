/*
 * Runs one HUD ad offer as a small state machine driven by two timers. Init builds the timers
 * paused and must come before Update or Play. Play shows a pooled panel and starts the showing
 * timer; when that runs out, the offer pauses and calls the model's PlayAd. A press asks the model
 * for a video, and a successful answer goes through OnAdFinished to Opened, which starts the bonus
 * timer. EndUsing then returns the panel and calls PlayAd as well.
 */
#include "game/presentation/ads/AdOffer.h"

#include "framework/pooling/Pool.h"
#include "game/core/BalanceAccess.h"
#include "game/core/balance/GameBalance.h"
#include "game/presentation/ads/AdHudOffer.h"
#include "game/presentation/ads/AdModel.h"

namespace Game::Scripts {
namespace {

// The first entry for the placement wins, so later duplicates have no effect.
float UsingSeconds(AdPlacement placement) {
    for (const auto& config : CurrentBalance().AdOffersConfigs) {
        if (config.Placement == placement) {
            return static_cast<float>(config.Time);
        }
    }
    return AdOffer::DEFAULT_USING_SECONDS;
}

}  // namespace

AdOffer::AdOffer(AdPlacement placement, AdModel& ad) : _placement(placement), _ad(&ad) {}

AdOffer::~AdOffer() {
    Detach();
}

void AdOffer::Detach() {
    if (_ad != nullptr) {
        _ad->AdEvent.Remove(_adHandler);
    }
    _adHandler = 0;
    _ad = nullptr;
}

AdOffer& AdOffer::Init() {
    _duration = std::make_unique<GameProgress>(GameParamType::AdHudOfferDuration,
                                               CurrentBalance().DurationHudOfferTimer, true);
    _using = std::make_unique<GameProgress>(GameParamType::AdHudOfferUsing, UsingSeconds(_placement), true);
    // The timers live no longer than this offer, so their handlers may hold it.
    _duration->UpdatedEvent.Add([this] { OnUpdateDuration(); });
    _duration->CompletedEvent.Add([this] { OnCompletedDuration(); });
    _using->UpdatedEvent.Add([this] { OnUsingUpdate(); });
    _using->CompletedEvent.Add([this] { EndUsing(); });
    _duration->Pause();
    _using->Pause();
    return *this;
}

void AdOffer::Update(float deltaTime) {
    // The state picks the one timer that advances; in Pause and Opening neither moves.
    if (_state == OfferState::Using) {
        _using->Change(deltaTime, true);
    } else if (_state == OfferState::Showing) {
        _duration->Change(deltaTime, true);
    }
}

void AdOffer::Play() {
    _state = OfferState::Showing;
    IAdGame* game = _ad != nullptr ? _ad->Game() : nullptr;
    AdHudOffer* panel =
        GeneralTools::Pooling::Pool::Pop<AdHudOffer>(game != nullptr ? game->HudOffersContainer() : nullptr);
    _adHudOffer = panel;
    if (panel != nullptr) {
        // The panel gets a weak pointer, so the offer must be owned by a shared_ptr for the panel
        // to reach it.
        panel->Init(weak_from_this(), true);
        panel->Show();
    }
    _duration->Reset();
    _duration->Play();
}

void AdOffer::OnUpdateDuration() {
    if (AdHudOffer* panel = Panel()) {
        // The slider runs down as progress grows: progress 0.25 gives 0.75.
        panel->SetSlider(1.0f - _duration->ProgressValue());
    }
}

void AdOffer::OnCompletedDuration() {
    _duration->Pause();
    HidePanel(true);
    _state = OfferState::Pause;
    if (_ad != nullptr) {
        _ad->PlayAd();
    }
}

void AdOffer::OnPressedButton() {
    if (_requestPending || _ad == nullptr) {
        return;
    }
    // The flag and the handler are set before ShowAd, so an answer raised inside that call is
    // still caught.
    _requestPending = true;
    _adHandler = _ad->AdEvent.Add([this](bool success) { OnAdFinished(success); });
    _ad->ShowAd(_placement, AdVideoType::Reward);
}

void AdOffer::OnAdFinished(bool success) {
    if (_ad != nullptr) {
        _ad->AdEvent.Remove(_adHandler);
    }
    _adHandler = 0;
    _requestPending = false;
    if (!success) {
        return;
    }
    _duration->Pause();
    // False keeps the panel reference, because Opened shows the bonus countdown on the same panel.
    HidePanel(false);
    Opened();
}

void AdOffer::Opened() {
    _state = OfferState::Opening;
    if (_placement == AdPlacement::SumSoft) {
        if (IAdGame* game = _ad != nullptr ? _ad->Game() : nullptr) {
            game->PayOffer(CurrentBalance().SoftForAd);
        }
    }
    _using->Reset();
    _using->Play();
    if (AdHudOffer* panel = Panel()) {
        panel->ShowTimer();
        panel->UpdateTimer(static_cast<float>(_using->LeftValue()));
    }
    // Set last, so Update moves the bonus timer only once payment and panel are done.
    _state = OfferState::Using;
}

void AdOffer::OnUsingUpdate() {
    if (AdHudOffer* panel = Panel()) {
        panel->UpdateTimer(static_cast<float>(_using->LeftValue()));
    }
}

void AdOffer::EndUsing() {
    _using->Pause();
    _state = OfferState::Pause;
    HidePanel(true);
    if (_ad != nullptr) {
        _ad->PlayAd();
    }
}

void AdOffer::HidePanel(bool back) {
    if (AdHudOffer* panel = Panel()) {
        panel->Hide(back);
    }
    if (back) {
        _adHudOffer.Reset();
    }
}

}  // namespace Game::Scripts
