#pragma once

#include <functional>

#include "game/presentation/ads/AdVideoType.h"
#include "game/presentation/ads/AdWatchType.h"

namespace Game::Scripts {

// An ad back end. The game registers none: on the desktop nothing shows ads.
class AdWrapper {
public:
    // How a shown video ended, its kind and the back end's code.
    using ResultCallback = std::function<void(AdWatchType, AdVideoType, int)>;

    virtual ~AdWrapper() = default;
    virtual void Init() = 0;
    virtual void Start() = 0;
    virtual void ShowRewardedVideo(ResultCallback callback) = 0;
    virtual void ShowInterstitialVideo(ResultCallback callback) = 0;
    virtual void LoadBannerVideo() = 0;
    virtual void HideBannerVideo() = 0;
    virtual void ShowBannerVideo() = 0;
    virtual bool RewardVideoAvailable() = 0;
    virtual bool InterstitialVideoAvailable() = 0;
};

}  // namespace Game::Scripts
