#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/events/Event.h"
#include "framework/model/BaseModel.h"
#include "game/core/enums/AdPlacement.h"
#include "game/presentation/ads/AdVideoType.h"
#include "game/presentation/ads/AdWatchType.h"
#include "game/presentation/ads/AdWrapper.h"
#include "game/presentation/ads/IAdGame.h"

namespace Game::Scripts {

class AdOffer;

// The game's single entry to advertising: a caller subscribes to the one-shot AdEvent and asks for a video
// of a kind for a placement; the answer goes to the subscribers (who are then dropped) and onto the bus.
// It also runs the HUD's ad offers. All of it is switched by the balance's Ad flag: while it is off the
// model neither starts nor updates and ignores every request. Without a back end a rewarded or
// interstitial request is answered as watched at once.
class AdModel : public GeneralTools::Model::BaseModel {
public:
    // What the desktop answers for the device's network reachability; nothing is probed.
    static constexpr const char* NETWORK_REACHABILITY = "ReachableViaLocalAreaNetwork";
    static constexpr int INTERSTITIAL_PAUSE = 20;
    // Panels made ready in the pool at start.
    static constexpr int PRESPAWNED_PANELS = 3;

    explicit AdModel(std::shared_ptr<IAdGame> game = nullptr);
    ~AdModel() override;

    BaseModel* Start() override;
    void Update(float deltaTime) override;

    // The result of the request in progress: true when watched.
    GeneralTools::Event<bool> AdEvent;

    void ShowAd(AdPlacement type, AdVideoType videoType);
    void HideBanner();
    void ResetInterDelay() { _adLevelTimer = static_cast<float>(_adLevelConst); }
    void SetAdValue(long value);
    // Schedules the HUD offers after the balance's HudOfferDelay seconds.
    void PlayAd();
    void CheckSafeArea();

    // A back end; the first one registered is the one used. Started at once when the model has started.
    void AddWrapper(std::shared_ptr<AdWrapper> wrapper);
    // A HUD offer for the placement, waiting (paused) until the offers are played.
    std::shared_ptr<AdOffer> AddHudOffer(AdPlacement placement);
    const std::vector<std::shared_ptr<AdOffer>>& HudOffers() const { return _hudOffers; }

    bool Enabled() const;
    float InterstitialTimer() const { return _adLevelTimer; }
    AdPlacement CurrentPlacement() const { return _adType; }
    IAdGame* Game() const { return _game.get(); }

private:
    AdWrapper* Backend() const { return _adsWrappers.empty() ? nullptr : _adsWrappers.front().get(); }
    bool RewardVideoAvailable() const;
    bool InterstitialVideoAvailable() const;
    void ShowRewardedVideo();
    void ShowInterstitialVideo();
    void ShowBanner();
    void StartHudOffers();
    void PlayFirstPaused(AdPlacement placement);
    AdWrapper::ResultCallback ResultHandler();
    void AdModelOnVideoShowed(AdWatchType type, AdVideoType videoType, int code);
    // Tells the subscribers and drops them.
    void Answer(bool success);

    std::shared_ptr<IAdGame> _game;
    std::vector<std::shared_ptr<AdOffer>> _hudOffers;
    std::vector<std::shared_ptr<AdWrapper>> _adsWrappers;
    AdPlacement _adType = AdPlacement::None;
    int _adLevelConst = INTERSTITIAL_PAUSE;
    float _adLevelTimer = 0.0f;
    bool _started = false;
};

}  // namespace Game::Scripts
