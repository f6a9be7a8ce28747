/*
 * Carries a video request from ShowAd to the first registered back end, and its result back
 * through AdModelOnVideoShowed, which answers the subscribers of AdEvent and then, except for a
 * cancelled video, tells the bus. Between these steps _adType holds the placement asked for, so
 * the model follows one request at a time. Start brings up the back ends and schedules the HUD
 * offers through PlayAd. Update drives the offers and the interstitial timer.
 */
#include "game/presentation/ads/AdModel.h"

#include <utility>

#include "framework/events/AppEventsProvider.h"
#include "framework/model/InvokeCallback.h"
#include "framework/pooling/Pool.h"
#include "game/core/BalanceAccess.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/ads/AdHudOffer.h"
#include "game/presentation/ads/AdOffer.h"

namespace Game::Scripts {

using GeneralTools::AppEventsProvider;

AdModel::AdModel(std::shared_ptr<IAdGame> game) : _game(std::move(game)) {}

AdModel::~AdModel() {
    // The offers were given a reference to this model and are shared, so a caller may hold one for
    // longer than the model lives.
    for (const auto& offer : _hudOffers) {
        offer->Detach();
    }
}

// Read from the balance on each call and not cached, so a changed flag counts from the next call
// on.
bool AdModel::Enabled() const {
    return CurrentBalance().Ad;
}

GeneralTools::Model::BaseModel* AdModel::Start() {
    // Returning here leaves _started false, so a back end added later is stored but not started.
    if (!Enabled()) {
        return this;
    }
    BaseModel::Start();
    _started = true;
    for (const auto& wrapper : _adsWrappers) {
        wrapper->Init();
        wrapper->Start();
    }
    GeneralTools::Pooling::Pool::Spawn<AdHudOffer>(PRESPAWNED_PANELS);
    PlayAd();
    _adLevelTimer = static_cast<float>(_adLevelConst);
    return this;
}

void AdModel::AddWrapper(std::shared_ptr<AdWrapper> wrapper) {
    // Start has already gone through the list, so a latecomer is brought up here, in the same
    // order of Init before Start.
    if (_started) {
        wrapper->Init();
        wrapper->Start();
    }
    _adsWrappers.push_back(std::move(wrapper));
}

std::shared_ptr<AdOffer> AdModel::AddHudOffer(AdPlacement placement) {
    auto offer = std::make_shared<AdOffer>(placement, *this);
    offer->Init();
    _hudOffers.push_back(offer);
    return offer;
}

void AdModel::Update(float deltaTime) {
    if (!Enabled()) {
        return;
    }
    // Goes through a copy, because an offer's update may lead to AddHudOffer, and growing
    // _hudOffers would invalidate the loop's iterators.
    for (const auto& offer : std::vector<std::shared_ptr<AdOffer>>(_hudOffers)) {
        offer->Update(deltaTime);
    }
    _adLevelTimer -= deltaTime;
    // Asked again on each update while the timer is below zero, until CheckSafeArea refills it.
    if (_adLevelTimer < 0.0f) {
        CheckSafeArea();
    }
    BaseModel::Update(deltaTime);
}

void AdModel::CheckSafeArea() {
    if (_game && _game->PlayerInSafeArea()) {
        _adLevelTimer = static_cast<float>(_adLevelConst);
    }
}

// Changes the pause and restarts the timer from it: a value of 30 sets both to 30, whatever was
// left before.
void AdModel::SetAdValue(long value) {
    _adLevelConst = static_cast<int>(value);
    _adLevelTimer = static_cast<float>(value);
}

void AdModel::PlayAd() {
    if (!Enabled()) {
        return;
    }
    StartInvoke(this, GeneralTools::Model::InvokeCallback::Bind<&AdModel::StartHudOffers>(this),
                CurrentBalance().HudOfferDelay);
}

void AdModel::StartHudOffers() {
    PlayFirstPaused(AdPlacement::SumSoft);
    PlayFirstPaused(AdPlacement::SlowSecurity);
}

// Only the first offer of the placement counts. If it is not paused nothing is played, even when a
// later offer of the same placement is.
void AdModel::PlayFirstPaused(AdPlacement placement) {
    for (const auto& offer : _hudOffers) {
        if (offer->Placement() == placement) {
            if (offer->State() == AdOffer::OfferState::Pause) {
                offer->Play();
            }
            return;
        }
    }
}

// No back end counts as available, so that the request goes on to ShowRewardedVideo, which answers
// it as watched.
bool AdModel::RewardVideoAvailable() const {
    AdWrapper* backend = Backend();
    return backend == nullptr || backend->RewardVideoAvailable();
}

bool AdModel::InterstitialVideoAvailable() const {
    AdWrapper* backend = Backend();
    return backend == nullptr || backend->InterstitialVideoAvailable();
}

void AdModel::ShowAd(AdPlacement type, AdVideoType videoType) {
    if (!Enabled()) {
        return;
    }
    _adType = type;
    // With ads removed the request is answered as watched before any back end is asked, so the
    // caller still gets its reward; no availability event is sent.
    if (_game && _game->AllAdsRemoved()) {
        AdModelOnVideoShowed(AdWatchType::Watched, videoType, 0);
        return;
    }
    bool available = false;
    switch (videoType) {
        case AdVideoType::Reward:
            if (RewardVideoAvailable()) {
                ShowRewardedVideo();
                available = true;
            }
            break;
        case AdVideoType::Banner:
            ShowBanner();
            // Returns instead of breaking, because a shown banner neither answers AdEvent nor
            // reports availability.
            return;
        case AdVideoType::Interstitial:
            if (InterstitialVideoAvailable()) {
                ShowInterstitialVideo();
                available = true;
            }
            break;
    }
    // Uses the type parameter and not _adType, which is already None if the video was answered
    // during the call above.
    AppEventsProvider::TriggerEvent(
        GameEvents::RewardVideoAvailable,
        {videoType, type, available ? "success" : "not_available", NETWORK_REACHABILITY});
    // A video that is not there never ends: the waiting caller is told now, so that it neither hangs nor
    // takes the next unrelated result as its own.
    if (!available) {
        Answer(false);
    }
}

void AdModel::ShowRewardedVideo() {
    AdWrapper* backend = Backend();
    if (backend == nullptr) {
        AdModelOnVideoShowed(AdWatchType::Watched, AdVideoType::Reward, 0);
        return;
    }
    // Copied first, since a back end that answers at once runs AdModelOnVideoShowed inside the
    // next call, and that resets _adType to None.
    const AdPlacement placement = _adType;
    backend->ShowRewardedVideo(ResultHandler());
    AppEventsProvider::TriggerEvent(GameEvents::RewardVideoAdStarted, {placement, 0});
}

void AdModel::ShowInterstitialVideo() {
    if (_adLevelTimer < static_cast<float>(_adLevelConst)) {
        // Too soon after the last one: answered as shown, nothing is shown.
        Answer(true);
        return;
    }
    // Emptied before the video is asked for, so with a positive pause a subscriber that requests
    // another interstitial from within the answer is stopped by the check above.
    _adLevelTimer = 0.0f;
    AdWrapper* backend = Backend();
    if (backend == nullptr) {
        AdModelOnVideoShowed(AdWatchType::Watched, AdVideoType::Interstitial, 0);
        return;
    }
    // Copied before the call for the same reason as in ShowRewardedVideo.
    const AdPlacement placement = _adType;
    backend->ShowInterstitialVideo(ResultHandler());
    AppEventsProvider::TriggerEvent(GameEvents::InterstitialVideoAdStarted, {placement, 0});
}

void AdModel::ShowBanner() {
    if (AdWrapper* backend = Backend()) {
        backend->LoadBannerVideo();
        backend->ShowBannerVideo();
        AppEventsProvider::TriggerEvent(GameEvents::BannerStart, {});
    }
}

void AdModel::HideBanner() {
    // Without a back end there is no banner to hide, so BannerClosed is not sent either.
    if (AdWrapper* backend = Backend()) {
        backend->HideBannerVideo();
        AppEventsProvider::TriggerEvent(GameEvents::BannerClosed, {});
    }
}

AdWrapper::ResultCallback AdModel::ResultHandler() {
    // A back end may answer after the model is gone (the run ended): then nobody is told.
    std::weak_ptr<BaseModel> model = weak_from_this();
    return [model](AdWatchType type, AdVideoType videoType, int code) {
        // The locked pointer also keeps the model alive until the result is handled, even if a
        // subscriber drops its last other owner.
        if (const auto alive = std::static_pointer_cast<AdModel>(model.lock())) {
            alive->AdModelOnVideoShowed(type, videoType, code);
        }
    };
}

void AdModel::Answer(bool success) {
    // Dropped before they are told, so that a subscriber asking again subscribes afresh.
    const GeneralTools::Event<bool> subscribers = AdEvent;
    AdEvent.Clear();
    subscribers.Invoke(success);
}

// Turns a result into one yes or no for the subscribers, who are told before the bus. Watched and
// Clicked both count as success.
void AdModel::AdModelOnVideoShowed(AdWatchType type, AdVideoType videoType, int code) {
    switch (type) {
        case AdWatchType::Watched:
        case AdWatchType::Clicked: {
            // Taken before Answer, because a subscriber may call ShowAd again and overwrite
            // _adType; the event must name the placement that was watched.
            const AdPlacement placement = _adType;
            Answer(true);
            AppEventsProvider::TriggerEvent(videoType == AdVideoType::Reward
                                                ? GameEvents::RewardVideoAdShowed
                                                : GameEvents::InterstitialVideoAdShowed,
                                            {placement});
            _adType = AdPlacement::None;
            break;
        }
        // A cancelled video is a plain no: the subscribers hear false and no event is sent.
        case AdWatchType::Canceled:
            Answer(false);
            break;
        case AdWatchType::ErrorLoaded:
        case AdWatchType::ErrorDisplay:
            Answer(false);
            // The event tells the failed stage and the back end's code: ErrorLoaded with code 3
            // for a rewarded video sends RewardVideoAdError with "Load" and 3. A type other than
            // Reward is reported as an interstitial.
            AppEventsProvider::TriggerEvent(videoType == AdVideoType::Reward
                                                ? GameEvents::RewardVideoAdError
                                                : GameEvents::InterstitialVideoAdError,
                                            {type == AdWatchType::ErrorLoaded ? "Load" : "Display", code});
            break;
    }
}

}  // namespace Game::Scripts
