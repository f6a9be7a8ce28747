// The advertising front end with Ad switched on: the answers and bus posts of each kind of request, with
// no back end and with a scripted one, the interstitial pause, and a request that finds no video.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/game/presentation/ads/AdTestSupport.h"

namespace {

using AdTestSupport::AdFixture;
using AdTestSupport::Post;
using AdTestSupport::ScriptedAdBackend;
using Game::Scripts::AdPlacement;
using Game::Scripts::AdVideoType;
using Game::Scripts::AdWatchType;
using Game::Scripts::GameEvents;

// This text closes the parameters of each RewardVideoAvailable post, so the rows take it from the
// model's own constant and stay right if it changes.
constexpr const char* REACH = Game::Scripts::AdModel::NETWORK_REACHABILITY;

// One row of the request table. Both results are compared whole: Posts has to hold all the posts
// in bus order, with none left out.
struct RequestCase {
    // Printed by SCOPED_TRACE when a check fails, since the rows share one test body.
    std::string Name;
    // Prepares the model and its back end (none unless added).
    std::function<void(AdFixture&)> Setup;
    AdPlacement Placement;
    AdVideoType Type;
    // An empty value would mean that AdEvent was not raised at all, which is not the same as an
    // answer of false.
    std::optional<bool> Answer;
    std::vector<Post> Posts;
};

class AdModelTest : public AdFixture {
protected:
    // The model and the test share the back end, so a test can change its availability or end its
    // video after the model has it.
    std::shared_ptr<ScriptedAdBackend> AddBackend() {
        auto backend = std::make_shared<ScriptedAdBackend>();
        Ads->AddWrapper(backend);
        return backend;
    }
    // Returns a step that makes its back end only when the row runs, because each row gets a new
    // model. Code is 7 so that the error rows can tell that the back end's own number reaches the
    // post, as in {"Load", 7}.
    static std::function<void(AdFixture&)> Backend(std::optional<AdWatchType> answer, bool available = true) {
        return [answer, available](AdFixture& fixture) {
            auto backend = std::make_shared<ScriptedAdBackend>();
            backend->Answer = answer;
            backend->Available = available;
            backend->Code = 7;
            fixture.Ads->AddWrapper(backend);
        };
    }
};

TEST_F(AdModelTest, RequestsAnswerAndPostAsTheirCaseSays) {
    const auto none = [](AdFixture&) {};
    // The scripted back end answers inside the show call, so the result post, Showed or Error,
    // goes out before the Started post. A cancelled video has no result post, yet Started and the
    // "success" availability still follow. When no video is available the "not_available" post is
    // the only one, and with all ads removed the request succeeds with the Showed post alone.
    const RequestCase cases[] = {
        {"rewarded without a back end",
         none,
         AdPlacement::Respawn,
         AdVideoType::Reward,
         true,
         {{GameEvents::RewardVideoAdShowed, {AdPlacement::Respawn}},
          {GameEvents::RewardVideoAvailable, {AdVideoType::Reward, AdPlacement::Respawn, "success", REACH}}}},
        {"interstitial at its full pause without a back end",
         none,
         AdPlacement::SumSoft,
         AdVideoType::Interstitial,
         true,
         {{GameEvents::InterstitialVideoAdShowed, {AdPlacement::SumSoft}},
          {GameEvents::RewardVideoAvailable,
           {AdVideoType::Interstitial, AdPlacement::SumSoft, "success", REACH}}}},
        {"all ads removed: rewarded",
         [](AdFixture& f) { f.Game->AdsRemoved = true; },
         AdPlacement::Respawn,
         AdVideoType::Reward,
         true,
         {{GameEvents::RewardVideoAdShowed, {AdPlacement::Respawn}}}},
        {"all ads removed: interstitial",
         [](AdFixture& f) { f.Game->AdsRemoved = true; },
         AdPlacement::SumSoft,
         AdVideoType::Interstitial,
         true,
         {{GameEvents::InterstitialVideoAdShowed, {AdPlacement::SumSoft}}}},
        {"rewarded watched on the back end",
         Backend(AdWatchType::Watched),
         AdPlacement::SumSoft,
         AdVideoType::Reward,
         true,
         {{GameEvents::RewardVideoAdShowed, {AdPlacement::SumSoft}},
          {GameEvents::RewardVideoAdStarted, {AdPlacement::SumSoft, 0}},
          {GameEvents::RewardVideoAvailable, {AdVideoType::Reward, AdPlacement::SumSoft, "success", REACH}}}},
        {"rewarded clicked counts as watched",
         Backend(AdWatchType::Clicked),
         AdPlacement::Respawn,
         AdVideoType::Reward,
         true,
         {{GameEvents::RewardVideoAdShowed, {AdPlacement::Respawn}},
          {GameEvents::RewardVideoAdStarted, {AdPlacement::Respawn, 0}},
          {GameEvents::RewardVideoAvailable, {AdVideoType::Reward, AdPlacement::Respawn, "success", REACH}}}},
        {"rewarded cancelled",
         Backend(AdWatchType::Canceled),
         AdPlacement::Respawn,
         AdVideoType::Reward,
         false,
         {{GameEvents::RewardVideoAdStarted, {AdPlacement::Respawn, 0}},
          {GameEvents::RewardVideoAvailable, {AdVideoType::Reward, AdPlacement::Respawn, "success", REACH}}}},
        {"rewarded not loaded",
         Backend(AdWatchType::ErrorLoaded),
         AdPlacement::Respawn,
         AdVideoType::Reward,
         false,
         {{GameEvents::RewardVideoAdError, {"Load", 7}},
          {GameEvents::RewardVideoAdStarted, {AdPlacement::Respawn, 0}},
          {GameEvents::RewardVideoAvailable, {AdVideoType::Reward, AdPlacement::Respawn, "success", REACH}}}},
        {"interstitial not displayed",
         Backend(AdWatchType::ErrorDisplay),
         AdPlacement::SumSoft,
         AdVideoType::Interstitial,
         false,
         {{GameEvents::InterstitialVideoAdError, {"Display", 7}},
          {GameEvents::InterstitialVideoAdStarted, {AdPlacement::SumSoft, 0}},
          {GameEvents::RewardVideoAvailable,
           {AdVideoType::Interstitial, AdPlacement::SumSoft, "success", REACH}}}},
        {"rewarded not available",
         Backend(AdWatchType::Watched, false),
         AdPlacement::Respawn,
         AdVideoType::Reward,
         false,
         {{GameEvents::RewardVideoAvailable,
           {AdVideoType::Reward, AdPlacement::Respawn, "not_available", REACH}}}},
        {"interstitial not available",
         Backend(AdWatchType::Watched, false),
         AdPlacement::SumSoft,
         AdVideoType::Interstitial,
         false,
         {{GameEvents::RewardVideoAvailable,
           {AdVideoType::Interstitial, AdPlacement::SumSoft, "not_available", REACH}}}},
    };
    for (const RequestCase& row : cases) {
        SCOPED_TRACE(row.Name);
        // The test framework has already run SetUp once for this test, so each row first closes
        // the model in place and then builds its own. Without this a back end added by one row
        // would still be there for the next.
        TearDown();
        SetUp();
        row.Setup(*this);
        Ads->Start();
        // SetUp does not empty Posts, so this drops what the row before left as well as anything
        // posted while starting.
        Posts.clear();
        EXPECT_EQ(Request(row.Placement, row.Type), row.Answer);
        EXPECT_EQ(Posts, row.Posts);
        // Subscribers are good for one answer: once it is given none may be left, or the next
        // request's result would reach this caller too.
        EXPECT_EQ(Ads->AdEvent.Count(), 0u);
    }
}

TEST_F(AdModelTest, AnInterstitialSoonAfterTheLastOneIsAnsweredWithoutShowingAnything) {
    const auto backend = AddBackend();
    Ads->Start();
    // The model starts with the pause full at 20, so the first interstitial may show without
    // waiting. Showing it takes the timer to 0.
    ASSERT_EQ(Ads->InterstitialTimer(), 20.0f);
    EXPECT_EQ(Request(AdPlacement::SumSoft, AdVideoType::Interstitial), true);
    EXPECT_EQ(backend->Shown, 1);
    EXPECT_EQ(Ads->InterstitialTimer(), 0.0f);

    Ads->ResetInterDelay();
    Ads->Update(1.0f);
    Posts.clear();
    // The answer is still true, so a caller waiting on AdEvent goes on with the game. Only Shown
    // staying at 1 and the lack of Showed and Started posts tell that no video ran.
    EXPECT_EQ(Request(AdPlacement::SumSoft, AdVideoType::Interstitial), true);
    EXPECT_EQ(backend->Shown, 1);
    EXPECT_EQ(Posts,
              (std::vector<Post>{{GameEvents::RewardVideoAvailable,
                                  {AdVideoType::Interstitial, AdPlacement::SumSoft, "success", REACH}}}));
}

TEST_F(AdModelTest, TheInterstitialPauseComesBackOnlyWhileThePlayerIsInTheSafeArea) {
    Ads->Start();
    // Outside the safe area the timer runs down and does not stop at zero: from 20, an update of
    // 25 seconds takes it below 0.
    Ads->Update(25.0f);
    EXPECT_LT(Ads->InterstitialTimer(), 0.0f);
    Game->InSafeArea = true;
    // One short update in the safe area puts the whole pause back. The timer reads exactly 20 and
    // not 19.9, so the refilling update takes no time off it.
    Ads->Update(0.1f);
    EXPECT_EQ(Ads->InterstitialTimer(), 20.0f);
}

// The first request is answered at once because nothing is available, which brings staleAnswers to
// 1. The later video belongs to another request, and if the first handler were still subscribed
// its result would bring the count to 2.
TEST_F(AdModelTest, ARequestThatFindsNoVideoLeavesNoSubscriberForTheNextResult) {
    const auto backend = AddBackend();
    backend->Answer.reset();
    Ads->Start();
    backend->Available = false;
    int staleAnswers = 0;
    Ads->AdEvent.Add([&staleAnswers](bool) { ++staleAnswers; });
    Ads->ShowAd(AdPlacement::Respawn, AdVideoType::Reward);
    EXPECT_EQ(staleAnswers, 1);

    backend->Available = true;
    ASSERT_EQ(Request(AdPlacement::SumSoft, AdVideoType::Reward), std::nullopt);
    backend->Finish(AdWatchType::Watched);
    EXPECT_EQ(staleAnswers, 1);
}

TEST_F(AdModelTest, WhileAdIsOffNothingStartsAndNoRequestIsAnswered) {
    // Switched off before Start, because SetUp has switched it on. The next test of this fixture
    // gets it back on from its own SetUp.
    Game::Scripts::GameBalance::Instance()->Ad = false;
    Ads->Start();
    EXPECT_EQ(Request(AdPlacement::Respawn, AdVideoType::Reward), std::nullopt);
    EXPECT_TRUE(Posts.empty());
}

// The back end keeps the callback while its video plays, and the test's pointer keeps the back end
// alive after the model is destroyed. The callback can therefore run late and must not reach into
// the model.
TEST_F(AdModelTest, AResultAfterTheModelIsGoneTellsNobody) {
    const auto backend = AddBackend();
    backend->Answer.reset();
    Ads->Start();
    Ads->ShowAd(AdPlacement::Respawn, AdVideoType::Reward);
    Ads.reset();
    // The request itself has posted by now, so the list is emptied to leave only what the late
    // result might add.
    Posts.clear();
    backend->Finish(AdWatchType::Watched);
    EXPECT_TRUE(Posts.empty());
}

}  // namespace
