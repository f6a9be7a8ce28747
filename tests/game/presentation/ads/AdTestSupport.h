/*
 * Runs the ad model against a fake game and a scripted back end, and records the GameEvents posts
 * of the bus for comparison. A request goes from the fixture to the model and on to the back end,
 * and its result comes back through a callback, either at once or when the test ends the video. A
 * fixture built on this one has to call the base SetUp first, because that creates the model to
 * which back ends and offers are added.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "framework/events/AppEventsProvider.h"
#include "framework/pooling/Pool.h"
#include "framework/pooling/TemplateRegistry.h"
#include "game/core/balance/GameBalance.h"
#include "game/core/enums/GameEvents.h"
#include "game/presentation/ads/AdModel.h"
#include "game/presentation/ads/AdWrapper.h"
#include "game/presentation/ads/IAdGame.h"

namespace AdTestSupport {

using Game::Scripts::AdVideoType;
using Game::Scripts::AdWatchType;
using Game::Scripts::GameEvents;
using GeneralTools::AppEventParameters;

// A back end that answers as scripted: at once with Answer, or later through Finish when Answer is empty.
class ScriptedAdBackend final : public Game::Scripts::AdWrapper {
public:
    // Answers for rewarded and interstitial videos alike, and is read at each query, so a test can
    // change it between requests.
    bool Available = true;
    std::optional<AdWatchType> Answer = AdWatchType::Watched;
    int Code = 0;
    // Counts videos of both kinds, including one that still waits for Finish.
    int Shown = 0;

    void Init() override {}
    void Start() override {}
    void ShowRewardedVideo(ResultCallback callback) override {
        Show(std::move(callback), AdVideoType::Reward);
    }
    void ShowInterstitialVideo(ResultCallback callback) override {
        Show(std::move(callback), AdVideoType::Interstitial);
    }
    void LoadBannerVideo() override {}
    void HideBannerVideo() override {}
    void ShowBannerVideo() override {}
    bool RewardVideoAvailable() override { return Available; }
    bool InterstitialVideoAvailable() override { return Available; }

    // Ends the video shown last.
    void Finish(AdWatchType type) {
        // The callback is taken out before it runs, so a video started from inside it can store
        // its own callback without losing it here. Moving alone need not leave _pending empty,
        // hence the explicit null, and a second Finish then does nothing.
        auto callback = std::move(_pending);
        _pending = nullptr;
        if (callback) {
            callback(type, _pendingType, Code);
        }
    }

private:
    void Show(ResultCallback callback, AdVideoType type) {
        ++Shown;
        if (Answer) {
            callback(*Answer, type, Code);
            return;
        }
        // There is room for one waiting video: showing another before Finish replaces the
        // callback, and the earlier one gets no result.
        _pending = std::move(callback);
        _pendingType = type;
    }

    ResultCallback _pending;
    AdVideoType _pendingType = AdVideoType::Reward;
};

class FakeAdGame final : public Game::Scripts::IAdGame {
public:
    bool AdsRemoved = false;
    bool InSafeArea = false;
    // Keeps each amount in the order paid, so a test can check both the sum and that it was paid
    // once.
    std::vector<int> Payments;
    // Null until a test sets it. The HUD offer tests do so before they add their offer.
    Engine::Transform* Container = nullptr;

    bool AllAdsRemoved() override { return AdsRemoved; }
    bool PlayerInSafeArea() override { return InSafeArea; }
    void PayOffer(int soft) override { Payments.push_back(soft); }
    Engine::Transform* HudOffersContainer() override { return Container; }
};

struct Post {
    GameEvents Event;
    AppEventParameters Parameters;
    // Compares the event and then its parameters, which lets whole lists of posts be compared in
    // one check.
    friend bool operator==(const Post&, const Post&) = default;
};

// Lets the test framework print a post when lists differ. It has to stay in the namespace of Post
// to be found, and it shows the event as its number.
inline std::ostream& operator<<(std::ostream& out, const Post& post) {
    out << static_cast<int>(post.Event) << "(";
    for (const auto& parameter : post.Parameters) {
        out << parameter.Text() << " ";
    }
    return out << ")";
}

// The advertising front end on the finished balance with Ad switched on, a fake game and the bus recorded.
class AdFixture : public testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLoop::Reset();
        auto* balance = Game::Scripts::GameBalance::Instance();
        ASSERT_NE(balance, nullptr);
        balance->Ad = true;
        GeneralTools::Pooling::TemplateRegistry::Init();
        GeneralTools::Pooling::Pool::Init();
        Game = std::make_shared<FakeAdGame>();
        Ads = std::make_shared<Game::Scripts::AdModel>(Game);
        // Subscribed after the model is made, so Posts holds nothing that its constructor might
        // post.
        GeneralTools::AppEventsProvider::Action().Add(
            [this](const GeneralTools::AppEvent& event, const AppEventParameters& parameters) {
                // The bus carries events of other enumerations too, and those give no value here
                // and are skipped.
                if (const auto game = event.As<GameEvents>()) {
                    Posts.push_back({*game, parameters});
                }
            });
    }

    void TearDown() override {
        Ads.reset();
        Engine::EngineLoop::Reset();
    }

    // Asks and returns the answer, if any came.
    std::optional<bool> Request(Game::Scripts::AdPlacement placement, AdVideoType type) {
        std::optional<bool> answer;
        Ads->AdEvent.Add([&answer](bool success) { answer = success; });
        Ads->ShowAd(placement, type);
        return answer;
    }

public:
    // Public because the set-up steps of the request table reach these through a reference to this
    // base class, which protected access would not allow.
    std::shared_ptr<FakeAdGame> Game;
    std::shared_ptr<Game::Scripts::AdModel> Ads;
    std::vector<Post> Posts;
};

}  // namespace AdTestSupport
