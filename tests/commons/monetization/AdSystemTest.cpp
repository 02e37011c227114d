// The ad system's states, its handlers and the mediation endpoint, over the desktop network.
#include <gtest/gtest.h>

#include "commons/monetization/AdSupportSystem.h"
#include "commons/monetization/Ads/AdEvents.h"
#include "tests/commons/monetization/AdTestRig.h"

namespace korvel::Commons::Monetization::Ads {
namespace {

using State = Ads::SystemState;
using Testing::AdTestRig;

// Drives the ad system through start, restart, lost connection and shown, refused or failed ads,
// and checks what comes out of it. Apart from the last test, which needs only the service, each
// one owns a rig, may change the network's behaviour through SetSettings and moves time on with
// Frame or Frames, since the rig's clocks stand still in between. Results are read from the rig's
// state log, its connection callbacks, the audio counters and the answers given to Show callbacks.
// Those answers go into a vector compared as a whole, so a missing answer and a repeated one both
// fail.
TEST(AdSystemTest, OnlineStartPassesEveryStateOnceAndLoadsEveryKind) {
    AdTestRig rig;
    rig.BringUp();
    EXPECT_EQ(rig.ads->State(), State::Ready);
    EXPECT_TRUE(rig.ads->IsInitialized());
    // Only transitions are logged, so the state the system is built in does not appear. Comparing
    // the exact list also shows that no state was entered twice.
    EXPECT_EQ(rig.states,
              (std::vector<std::string>{"CheckingConnection", "Initializing", "Ready"}));
    EXPECT_EQ(rig.status, std::vector<bool>{true});
    EXPECT_TRUE(rig.ads->Banner()->IsAvailable("banner"));
    EXPECT_TRUE(rig.ads->Mrec()->IsAvailable("mrec"));
    EXPECT_TRUE(rig.ads->Interstitial()->IsAvailable("inter"));
    EXPECT_TRUE(rig.ads->RewardedAd()->IsAvailable("rewarded"));
}

TEST(AdSystemTest, OfflineChecksAtMostEveryTwoSecondsAndLoadsNothing) {
    AdTestRig rig(false);
    std::vector<float> checkTimes;
    rig.ads->SetLogger([&](const std::string& line) {
        if (line == "*Ad_System state changed to:CheckingConnection") {
            checkTimes.push_back(rig.gameTime);
        }
    });
    // Fifty frames are 10 s of game time, room for at least three checks two seconds apart.
    rig.Frames(50);
    ASSERT_GE(checkTimes.size(), 3u);
    for (size_t i = 1; i < checkTimes.size(); ++i) {
        // gameTime is a float that grows by 0.2f a frame, so a gap may come out slightly under the
        // interval; the small margin absorbs that.
        EXPECT_GE(checkTimes[i] - checkTimes[i - 1], Ads::InternetCheckInterval - 1e-3f);
    }
    EXPECT_EQ(rig.mediation->LoadsRequested(), 0);
    EXPECT_TRUE(rig.status.empty());
}

TEST(AdSystemTest, SilentEndpointStartsANewCheckAfterFifteenSeconds) {
    AdTestRig rig;
    // With the network not pumped, the initialization request gets no reply. One second of frames
    // is enough to pass the connection check and stop in Initializing.
    rig.Frames(5, false);
    ASSERT_EQ(rig.ads->State(), State::Initializing);
    const auto before = rig.states.size();
    // Ninety frames are 18 s: past one timeout, with time to check the connection again and
    // re-enter Initializing, but short of a second timeout.
    rig.Frames(90, false);
    EXPECT_EQ(rig.ads->State(), State::Initializing);
    std::vector<std::string> after(rig.states.begin() + before, rig.states.end());
    ASSERT_GE(after.size(), 3u);
    EXPECT_EQ(after[0], "NotInitialized");
    EXPECT_EQ(after[1], "CheckingConnection");
}

TEST(AdSystemTest, BannerLoadFailureRestartsTheSystemAndReconnects) {
    AdTestRig rig;
    rig.BringUp();
    // The settings are, in order, load delay, load failure, no fill and closing early. Here the
    // second one makes the next load fail.
    rig.mediation->SetSettings({0.0f, true, false, false});
    // Showing and hiding spends the unit loaded by BringUp, so Reload has to go to the network and
    // meets the failure.
    rig.ads->Banner()->Show("banner");
    rig.ads->Banner()->Hide("banner");
    rig.ads->Banner()->Reload();
    rig.Frame();
    EXPECT_EQ(rig.status, (std::vector<bool>{true, false}));
    rig.mediation->SetSettings({0.0f, false, false, false});
    rig.Frames(20);
    EXPECT_EQ(rig.ads->State(), State::Ready);
    EXPECT_EQ(rig.status, (std::vector<bool>{true, false, true}));
}

TEST(AdSystemTest, DroppedNetworkSessionInvalidatesOnce) {
    AdTestRig rig;
    rig.BringUp();
    rig.mediation->DropInitialization();
    // The network stays unpumped, so it is the ad system's own frame update that notices the lost
    // session.
    rig.Frame(false);
    EXPECT_EQ(rig.ads->State(), State::Invalidated);
    // The system is already Invalidated, so this second call must not report the lost connection
    // again.
    rig.ads->InvalidateSystem();
    EXPECT_EQ(rig.status, (std::vector<bool>{true, false}));
}

TEST(AdSystemTest, NoMrecUnitsMeansNoMrecHandler) {
    AdTestRig rig(true, {});
    rig.BringUp();
    // The accessor returns null rather than an empty handler, so code that uses Mrec() has to
    // check it first.
    EXPECT_EQ(rig.ads->Mrec(), nullptr);
    EXPECT_EQ(rig.ads->State(), State::Ready);
    EXPECT_TRUE(rig.ads->Banner()->IsAvailable("banner"));
}

// Every video request is answered exactly once, whatever the network does.
TEST(AdSystemTest, VideoOutcomesAreEachAnsweredOnce) {
    struct Case {
        const char* name;
        bool rewarded;
        engine::DesktopAdMediationSettings network;
        // False asks for the video before a single frame has run, when the system cannot be Ready.
        bool ready;
        // An interstitial closed early still counts as true; only a rewarded video has to be
        // watched to the end.
        bool expected;
    };
    const Case cases[] = {
        {"interstitial watched", false, {0.0f, false, false, false}, true, true},
        {"interstitial closed early", false, {0.0f, false, false, true}, true, true},
        {"rewarded watched", true, {0.0f, false, false, false}, true, true},
        {"rewarded closed early", true, {0.0f, false, false, true}, true, false},
        {"rewarded load failed", true, {0.0f, true, false, false}, true, false},
        {"rewarded no fill", true, {0.0f, false, true, false}, true, false},
        {"system not ready", true, {0.0f, false, false, false}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdTestRig rig;
        if (c.ready) {
            rig.BringUp();
            // The first loads are spent; the outcome comes from a fresh load under the case's
            // network settings.
            rig.mediation->SetSettings(c.network);
            auto* video = c.rewarded ? rig.ads->RewardedAd() : rig.ads->Interstitial();
            video->Show(c.rewarded ? "rewarded" : "inter", [](bool) {});
            // Six seconds cover the three-second wait before a spent video is loaded again, and
            // give a failed load time to take effect.
            rig.Frames(30);
        }
        std::vector<bool> answers;
        auto* video = c.rewarded ? rig.ads->RewardedAd() : rig.ads->Interstitial();
        video->Show(c.rewarded ? "rewarded" : "inter", [&](bool r) { answers.push_back(r); });
        // The frames matter in the not-ready case too: the system comes up meanwhile, and the
        // refused request must not be answered a second time.
        rig.Frames(40);
        EXPECT_EQ(answers, std::vector<bool>{c.expected});
    }
}

TEST(AdSystemTest, SecondVideoWhilePlayingIsRefusedWithoutDisturbingTheFirst) {
    AdTestRig rig;
    rig.BringUp();
    std::vector<bool> first;
    std::vector<bool> second;
    rig.ads->RewardedAd()->Show("rewarded", [&](bool r) { first.push_back(r); });
    rig.ads->RewardedAd()->Show("rewarded", [&](bool r) { second.push_back(r); });
    // The refusal comes inside the call, before any frame has passed, while the first video is
    // still open.
    EXPECT_EQ(second, std::vector<bool>{false});
    rig.Frames(3);
    EXPECT_EQ(first, std::vector<bool>{true});
    // One pair, for the first video only. If the refused request touched the audio, sound could
    // come back under the running ad.
    EXPECT_EQ(rig.audio->off, 1);
    EXPECT_EQ(rig.audio->on, 1);
}

TEST(AdSystemTest, RewardThenCloseAnswersOnceAndForfeitOnlyWhenClosedEarly) {
    for (bool early : {false, true}) {
        AdTestRig rig;
        auto tracker = std::make_shared<Testing::RecordingTracker>();
        rig.ads->SetAnalyticsTracker(tracker);
        rig.BringUp();
        // BringUp has already loaded the ad, but closing early takes effect when it is shown, so
        // it can still be set here.
        rig.mediation->SetSettings({0.0f, false, false, early});
        std::vector<bool> answers;
        rig.ads->RewardedAd()->Show("rewarded", [&](bool r) { answers.push_back(r); });
        rig.Frames(3);
        EXPECT_EQ(answers, std::vector<bool>{!early});
        EXPECT_EQ(tracker->Count("REWARDEDVIDEO_REWARD_FORFEIT"), early ? 1 : 0);
        EXPECT_EQ(tracker->Count("REWARDEDVIDEO_REWARD_RECEIVED"), early ? 0 : 1);
    }
}

TEST(AdSystemTest, ShownVideoReloadsThreeSecondsAfterItClosed) {
    AdTestRig rig;
    rig.BringUp();
    rig.ads->Interstitial()->Show("inter", [](bool) {});
    rig.Frames(3);
    EXPECT_FALSE(rig.ads->Interstitial()->IsAvailable("inter"));
    // Fifteen frames since Show make 3.0 s, and the video closed some time after Show, so its
    // three seconds are not over yet. The five frames after that reach 4.0 s, and with no load
    // delay the unit is back.
    rig.Frames(12);
    EXPECT_FALSE(rig.ads->Interstitial()->IsAvailable("inter"));
    rig.Frames(5);
    EXPECT_TRUE(rig.ads->Interstitial()->IsAvailable("inter"));
}

TEST(AdSystemTest, DisplayFailureAnswersFalseTurnsAudioBackOnAndRestarts) {
    AdTestRig rig;
    rig.BringUp();
    // The handler is itself the listener for network reports, so the test can deliver a display
    // failure by hand, before any frame lets the network send its own events.
    auto& listener = static_cast<RewardedVideos&>(*rig.ads->RewardedAd());
    std::vector<bool> answers;
    rig.ads->RewardedAd()->Show("rewarded", [&](bool r) { answers.push_back(r); });
    listener.OnRewardedAdFailedToDisplayEvent("rewarded", 5);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(rig.audio->on, 1);
    EXPECT_EQ(rig.ads->State(), State::Invalidated);
    // The network's own hidden and reward for that show arrive late and answer nobody.
    rig.Frames(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST(AdSystemTest, WaitingRequestIsAnsweredWhenTheNetworkDrops) {
    AdTestRig rig;
    rig.BringUp();
    rig.ads->RewardedAd()->Show("rewarded", [](bool) {});
    rig.Frames(3);
    // Set while the three-second reload wait is still running, so the reload starts under a 100 s
    // delay. After 20 more frames, 4 s, it is unfinished and the next Show has to wait.
    rig.mediation->SetSettings({100.0f, false, false, false});
    rig.Frames(20);
    std::vector<bool> answers;
    rig.ads->RewardedAd()->Show("rewarded", [&](bool r) { answers.push_back(r); });
    rig.mediation->DropInitialization();
    rig.Frame(false);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST(AdSystemTest, PendingBannerIsShownWhenLoadedAndOnlyTheShownUnitHides) {
    AdTestRig rig;
    int shown = 0;
    int hidden = 0;
    // The events are reached through static accessors and not through the rig, so the
    // subscriptions are scoped to this test. They are declared after the counters and therefore
    // end before them.
    auto s1 = AdEvents::OnBannerShown().SubscribeScoped([&] { ++shown; });
    auto s2 = AdEvents::OnBannerHidden().SubscribeScoped([&] { ++hidden; });
    rig.BringUp();
    rig.ads->Banner()->Show("banner");
    ASSERT_EQ(shown, 1);
    // Hiding a unit that is not on screen must not take down the one that is.
    rig.ads->Banner()->Hide("other");
    EXPECT_EQ(hidden, 0);
    rig.ads->Banner()->Hide("banner");
    EXPECT_EQ(hidden, 1);
    // Shown units are spent: the next show waits for a fresh load and needs no second request.
    rig.ads->Banner()->Show("banner");
    EXPECT_EQ(shown, 1);
    rig.Frames(2);
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(rig.ads->Banner()->IsBeingDisplayed("banner"));
}

// Notes who was told about which payment as name:kind:unit, such as a:inter:inter. Two of these
// share one vector, so it also shows the order in which the endpoint calls them.
class RevenueLog final : public MaxAdServingEndpoint::IAdRevenueListener {
public:
    explicit RevenueLog(std::vector<std::string>& log, std::string name)
        : log_(log), name_(std::move(name)) {}
    void OnBannerAdRevenuePaid(const std::string& u, const engine::AdImpression&) override {
        log_.push_back(name_ + ":banner:" + u);
    }
    void OnInterstitialAdRevenuePaid(const std::string& u, const engine::AdImpression&) override {
        log_.push_back(name_ + ":inter:" + u);
    }
    void OnRewardedAdRevenuePaid(const std::string& u, const engine::AdImpression&) override {
        log_.push_back(name_ + ":rewarded:" + u);
    }
    void OnMrecAdRevenuePaid(const std::string& u, const engine::AdImpression&) override {
        log_.push_back(name_ + ":mrec:" + u);
    }

private:
    // Owned by the test and only referred to here, so it has to outlive the revenue reports.
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(AdSystemTest, EndpointPassesBannerParametersConsentAndRevenueInOrder) {
    AdTestRig rig;
    std::vector<std::string> log;
    rig.endpoint->AddAdRevenueListener(std::make_shared<RevenueLog>(log, "a"));
    rig.endpoint->AddAdRevenueListener(std::make_shared<RevenueLog>(log, "b"));
    // Banner settings and consent are given before the start and must still reach the network,
    // with the refresh time passed on as text: 30 becomes "30".
    rig.ads->Banner()->SetBannerSettings(30, BannerContext{});
    rig.ads->SetConsent({true, true, false, true});
    rig.BringUp();
    EXPECT_EQ(rig.mediation->ExtraParameter("banner", "adaptive_banner"), "true");
    EXPECT_EQ(rig.mediation->ExtraParameter("banner", "ad_refresh_seconds"), "30");
    EXPECT_TRUE(rig.mediation->HasUserConsent());
    rig.ads->Interstitial()->Show("inter", [](bool) {});
    rig.Frames(2);
    // Loading all four kinds earned nothing. Only the shown interstitial did, and the listeners
    // heard of it in the order they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"a:inter:inter", "b:inter:inter"}));
}

TEST(AdSystemTest, ServiceWithoutUnitDataRefusesToStart) {
    AdSupportSystem service;
    // The parameters are present but carry no unit data; Init has to throw instead of starting
    // with nothing to load.
    service.SetParameters(std::make_shared<AdSupportSystemParameters>());
    try {
        service.Init(nullptr);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("[AdSystem] Ad Unit data is missing"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace korvel::Commons::Monetization::Ads
