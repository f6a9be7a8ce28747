// A HUD ad offer made by the test, with Ad switched on: it comes after the offer delay, slides out when
// not taken in time and comes back after the delay again; taken, it pays its money once however often its
// button is pressed while the video plays, shows the bonus time and ends.
#include <gtest/gtest.h>

#include "engine/core/EngineLoop.h"
#include "engine/core/SceneObject.h"
#include "game/presentation/ads/AdHudOffer.h"
#include "game/presentation/ads/AdOffer.h"
#include "tests/game/presentation/ads/AdTestSupport.h"

namespace {

using AdTestSupport::AdFixture;
using AdTestSupport::ScriptedAdBackend;
using Game::Scripts::AdHudOffer;
using Game::Scripts::AdOffer;
using Game::Scripts::AdPlacement;
using Game::Scripts::AdWatchType;
using Game::Scripts::GameBalance;
using State = AdOffer::OfferState;

constexpr float STEP = 0.1f;

class AdHudOfferTest : public AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        Game->Container = Engine::SceneObject::Create("HudOffers")->GetTransform();
        Backend = std::make_shared<ScriptedAdBackend>();
        Backend->Answer.reset();
        Ads->AddWrapper(Backend);
        Offer = Ads->AddHudOffer(AdPlacement::SumSoft);
        Ads->Start();
    }

    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += STEP) {
            Engine::EngineLoop::Frame(STEP);
            Ads->Update(STEP);
        }
    }

    static float Delay() { return GameBalance::Instance()->HudOfferDelay; }
    static float Duration() { return GameBalance::Instance()->DurationHudOfferTimer; }

    // The offer's panel, on the HUD and slid in.
    AdHudOffer& ShownPanel() {
        AdHudOffer* panel = Offer->Panel();
        EXPECT_NE(panel, nullptr);
        EXPECT_TRUE(panel->Owner()->ActiveSelf());
        EXPECT_EQ(panel->ContainerPosition(), panel->ShownPosition());
        return *panel;
    }

    std::shared_ptr<ScriptedAdBackend> Backend;
    std::shared_ptr<AdOffer> Offer;
};

TEST_F(AdHudOfferTest, AnOfferNotTakenInTimeSlidesOutAndComesBackAfterTheDelay) {
    Run(Delay() - 1.0f);
    EXPECT_EQ(Offer->State(), State::Pause);
    Run(2.0f);
    ASSERT_EQ(Offer->State(), State::Showing);
    AdHudOffer& panel = ShownPanel();
    EXPECT_TRUE(panel.ShowingContainerShown());
    EXPECT_LT(panel.SliderValue(), 1.0f);

    Run(Duration());
    EXPECT_EQ(Offer->State(), State::Pause);
    EXPECT_EQ(Offer->Panel(), nullptr);
    // Slid out and parked in the pool.
    EXPECT_EQ(panel.ContainerPosition(), panel.HiddenPosition());
    EXPECT_FALSE(panel.Owner()->ActiveSelf());

    Run(Delay() - 2.0f);
    EXPECT_EQ(Offer->State(), State::Pause);
    Run(2.0f);
    EXPECT_EQ(Offer->State(), State::Showing);
    ShownPanel();
    EXPECT_TRUE(Game->Payments.empty());
}

TEST_F(AdHudOfferTest, ATakenOfferPaysOnceShowsItsBonusTimeAndEnds) {
    Run(Delay() + 1.0f);
    ASSERT_EQ(Offer->State(), State::Showing);
    AdHudOffer& panel = ShownPanel();
    panel.Button()->SimulateClick();
    panel.Button()->SimulateClick();
    EXPECT_EQ(Backend->Shown, 1);
    Backend->Finish(AdWatchType::Watched);
    EXPECT_EQ(Game->Payments, std::vector<int>{GameBalance::Instance()->SoftForAd});
    EXPECT_EQ(Offer->State(), State::Using);
    Run(1.0f);
    EXPECT_TRUE(panel.PlayingContainerShown());
    EXPECT_FALSE(panel.ShowingContainerShown());
    EXPECT_FALSE(panel.TimerText().empty());

    Run(Offer->Using().TargetValue() + 1.0f);
    EXPECT_EQ(Offer->State(), State::Pause);
    EXPECT_FALSE(panel.Owner()->ActiveSelf());
    EXPECT_EQ(Game->Payments.size(), 1u);
}

}  // namespace
