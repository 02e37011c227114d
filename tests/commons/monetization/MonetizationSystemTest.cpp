// Opportunities through rules, placements and the ad handlers, each answered once.
#include "commons/monetization/MonetizationSystem.h"

#include <gtest/gtest.h>

#include "commons/monetization/Attribution/AttributionSupportSystem.h"
#include "tests/commons/monetization/AdTestRig.h"

namespace korvel::Commons::Monetization {
namespace {

using P = AttributionAdPlacementType;

// Asks the monetization system for ads by placement and checks the answers, the counts and the
// reports that follow. A request passes the placement's rule, if it has one, then for a commercial
// break the overlay, and then the ad handler; the outcome returns through the callback, and a
// shown ad is added to the persistent record and the analytics. MonetizationRig sets that system
// on top of the ad rig, with doubles for rules, overlay and analytics. Start has to run before a
// request can succeed, and frames must then pass for a video to play out.
class RigSupport final : public IAdSupport {
public:
    explicit RigSupport(Ads::Testing::AdTestRig& rig) : rig_(rig) {
        units_.bannerAdUnits = {"banner"};
        units_.interstitialAdUnits = {"inter"};
        units_.rewardedAdUnits = {"rewarded"};
        units_.mrecAdUnits = {"mrec"};
    }
    engine::Event<>& OnNetworkConnected() override { return connected; }
    engine::Event<>& OnNetworkDisconnected() override { return disconnected; }
    void RefreshSettings() override {}
    Ads::Ads* AdSystem() const override { return rig_.ads.get(); }
    const Ads::AdUnits& AdUnits() const override { return units_; }
    Ads::IAdServingEndPoint* CurrentProvider() const override { return rig_.endpoint.get(); }
    engine::Event<> connected;
    engine::Event<> disconnected;

private:
    Ads::Testing::AdTestRig& rig_;
    Ads::AdUnits units_;
};

// Lets a test open or close a placement by hand, and counts the resets that follow a shown ad.
class SwitchRule final : public Data::Rules::AdRuleBase {
public:
    bool CanIShowTheAd() override { return allow; }
    void ResetRule() override { ++resets; }
    bool allow = true;
    int resets = 0;
};

// Writes each report as text, such as "watched CommercialBreak 5", so that kind, order and number
// can be compared in one list.
class RecordingAnalytics final : public IMonetizationAnalytics {
public:
    void LogAdStarted(P p) override { lines.push_back("started " + PlacementName(p)); }
    void LogAdWatched(P p, int n) override {
        lines.push_back("watched " + PlacementName(p) + " " + std::to_string(n));
    }
    void LogAdRevenuePaid(P p, int n) override {
        lines.push_back("revenue " + PlacementName(p) + " " + std::to_string(n));
    }
    std::vector<std::string> lines;
};

class RecordingOverlay final : public IUiEndpoint {
public:
    // Ends the countdown inside the call by default, so the ad can follow at once. With
    // holdCountdowns the callback is stored, and the test ends it later with true for finished or
    // false for cancelled.
    void ShowOverlay(std::function<void(bool)> onDone, bool countdown) override {
        countdowns.push_back(countdown);
        if (holdCountdowns) {
            held.push_back(std::move(onDone));
        } else {
            onDone(true);
        }
    }
    // Keeps the countdowns running until the test ends them.
    bool holdCountdowns = false;
    std::vector<std::function<void(bool)>> held;
    void HideOverlay() override { ++hides; }
    std::vector<bool> countdowns;
    int hides = 0;
};

struct MonetizationRig {
    explicit MonetizationRig(std::vector<std::string> plugins = {"AdRevenuePlugin"}) {
        auto parameters = std::make_shared<MonetizationParameters>();
        // CommercialBreakMeta has no row here, and the last test relies on that.
        parameters->placementSettings.placementMap = {
            {"banner", P::Banner, AdType::Banner, 0, false},
            {"break", P::CommercialBreak, AdType::Interstitial, 0, true},
            {"interstage", P::InterstageCommercialBreak, AdType::Interstitial, 0, false},
            {"generic", P::GenericRewarded, AdType::RewardedVideo, 0, true},
            {"skip", P::SkipLevelRewarded, AdType::RewardedVideo, 0, true},
            {"mrec", P::StageEndMrec, AdType::Mrec, 0, false},
        };
        // Two seconds are ten frames of the ad rig; the frame counts in the banner test depend on
        // this value.
        parameters->placementSettings.FailedPersistentAdRetryDelay = 2.0f;
        parameters->Plugins = std::move(plugins);
        // A placement finds its rule by position, its value divided by 1000, so the list has to
        // reach the highest index in use. Each rule is held twice: here for the test to switch and
        // count, and in the settings for the system to ask.
        for (int i = 0; i < 9; ++i) {
            rules.push_back(std::make_shared<SwitchRule>());
            parameters->ruleSettings.adRules.push_back(rules.back());
        }
        system = MonetizationSystem::Create(parameters);
        int seconds = 0;
        float multiplier = 0.0f;
        system->AttachUI(&overlay, seconds, multiplier);
    }
    // Brings the ads up first, so the first loads have been answered by the time the monetization
    // system is initialized.
    void Start(Support::ISupportSystem* attribution = nullptr) {
        ads.BringUp();
        system->Initialize(&analytics, attribution, &support, nullptr, record);
    }
    // Collects the answers that arrive within the given frames, 30 being 6 s. The callback writes
    // into a local vector, so the frames must cover the whole time an answer may take; with 0, the
    // answer has to come inside the call itself.
    std::vector<bool> Ask(P placement, int frames = 30) {
        std::vector<bool> answers;
        system->MarkAdOpportunity(placement, [&answers](bool r) { answers.push_back(r); });
        ads.Frames(frames);
        return answers;
    }

    Ads::Testing::AdTestRig ads;
    // Refers to ads, so it has to stay declared after it.
    RigSupport support{ads};
    RecordingAnalytics analytics;
    RecordingOverlay overlay;
    std::vector<std::shared_ptr<SwitchRule>> rules;
    std::shared_ptr<MonetizationPersistence> record = std::make_shared<MonetizationPersistence>();
    std::shared_ptr<MonetizationSystem> system;
};

TEST(MonetizationSystemTest, AdOutcomesAreEachAnsweredOnce) {
    struct Case {
        const char* name;
        P placement;
        engine::DesktopAdMediationSettings network;
        // True lets the first loads succeed under the default settings, so the case's settings
        // only affect the show. False puts them in place before the start, so the very first load
        // already goes wrong.
        bool loadedBefore;
        bool expected;
    };
    const Case cases[] = {
        {"interstitial loaded and shown",
         P::CommercialBreak,
         {0.0f, false, false, false},
         true,
         true},
        {"rewarded watched", P::SkipLevelRewarded, {0.0f, false, false, false}, true, true},
        {"rewarded closed early", P::SkipLevelRewarded, {0.0f, false, false, true}, true, false},
        {"rewarded load failed", P::SkipLevelRewarded, {0.0f, true, false, false}, false, false},
        {"interstitial no fill", P::CommercialBreak, {0.0f, false, true, false}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MonetizationRig rig;
        if (!c.loadedBefore) {
            rig.ads.mediation->SetSettings(c.network);
        }
        rig.Start();
        rig.ads.mediation->SetSettings(c.network);
        EXPECT_EQ(rig.Ask(c.placement), std::vector<bool>{c.expected});
        // Integer division by 1000 gives the index of the placement's rule; for CommercialBreak
        // that is 1, the rule the next test switches off. A success resets the rule once and a
        // failure not at all, so a failed ad does not use up the placement's turn.
        EXPECT_EQ(rig.rules[static_cast<int>(c.placement) / 1000]->resets, c.expected ? 1 : 0);
    }
}

TEST(MonetizationSystemTest, RefusalsAnswerFalseAtOnceAndGenericRewardedAsksNoRule) {
    MonetizationRig rig;
    // Asked before Start, the request is refused at once and not kept until the system is ready.
    EXPECT_EQ(rig.Ask(P::CommercialBreak, 0), std::vector<bool>{false});
    rig.Start();
    rig.rules[1]->allow = false;
    EXPECT_EQ(rig.Ask(P::CommercialBreak, 0), std::vector<bool>{false});
    for (auto& rule : rig.rules) {
        rule->allow = false;
    }
    EXPECT_EQ(rig.Ask(P::GenericRewarded), std::vector<bool>{true});
    // Neither the refusals above nor the generic video may reset a rule, although the video still
    // counts in the record.
    for (const auto& rule : rig.rules) {
        EXPECT_EQ(rule->resets, 0);
    }
    EXPECT_EQ(rig.record->RewardedVideoDisplayCount(), 1);
}

TEST(MonetizationSystemTest, WatchedCountsOverlayAndStartedReports) {
    MonetizationRig rig;
    // Starting from 4, the two interstitials bring the record to 6. The first is reported with its
    // new count, 5, while the second is reported with 0 although it was counted too.
    rig.record->interstitialDisplayCount = 4;
    rig.Start();
    // Drops whatever was reported during the start, so the comparison below covers the two ads
    // alone.
    rig.analytics.lines.clear();
    EXPECT_EQ(rig.Ask(P::CommercialBreak), std::vector<bool>{true});
    EXPECT_EQ(rig.Ask(P::InterstageCommercialBreak), std::vector<bool>{true});
    EXPECT_EQ(rig.record->InterstitialDisplayCount(), 6);
    // The overlay comes up for both placements but counts down only for the first, and it is
    // hidden once for each ad.
    EXPECT_EQ(rig.overlay.countdowns, (std::vector<bool>{true, false}));
    EXPECT_EQ(rig.overlay.hides, 2);
    const std::vector<std::string> wanted = {"started CommercialBreak", "watched CommercialBreak 5",
                                             "started InterstageCommercialBreak",
                                             "watched InterstageCommercialBreak 0"};
    std::vector<std::string> seen;
    for (const auto& line : rig.analytics.lines) {
        if (line.rfind("revenue", 0) != 0) {
            seen.push_back(line);
        }
    }
    EXPECT_EQ(seen, wanted);
}

TEST(MonetizationSystemTest, SecondVideoWhileOneIsPendingIsRefused) {
    MonetizationRig rig;
    rig.Start();
    std::vector<bool> first;
    std::vector<bool> second;
    rig.system->MarkAdOpportunity(P::SkipLevelRewarded, [&](bool r) { first.push_back(r); });
    // No frame has run since the first request, so that one is still open. Asking for another
    // placement does not help, because both need the rewarded video.
    rig.system->MarkAdOpportunity(P::GenericRewarded, [&](bool r) { second.push_back(r); });
    EXPECT_EQ(second, std::vector<bool>{false});
    rig.ads.Frames(5);
    EXPECT_EQ(first, std::vector<bool>{true});
}

TEST(MonetizationSystemTest, ACancelledCountdownPlaysNoAdAndAnswersFalseOnce) {
    MonetizationRig rig;
    rig.Start();
    rig.analytics.lines.clear();
    rig.overlay.holdCountdowns = true;
    std::vector<bool> answers;
    rig.system->MarkAdOpportunity(P::CommercialBreak, [&](bool r) { answers.push_back(r); });
    ASSERT_EQ(rig.overlay.held.size(), 1u);
    // False means the countdown was cancelled, so the ad behind it must not start.
    rig.overlay.held[0](false);
    // Six seconds give a wrongly started ad or a second answer time to show up.
    rig.ads.Frames(30);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(rig.record->InterstitialDisplayCount(), 0);
    for (const auto& line : rig.analytics.lines) {
        EXPECT_NE(line.rfind("started", 0), 0u) << "no ad started: " << line;
    }
    // The interstitial is free again: the next one plays when its countdown ends.
    answers.clear();
    rig.system->MarkAdOpportunity(P::CommercialBreak, [&](bool r) { answers.push_back(r); });
    // The cancelled callback is still the first entry in held, so the new countdown is found at
    // index 1.
    ASSERT_EQ(rig.overlay.held.size(), 2u);
    rig.overlay.held[1](true);
    rig.ads.Frames(30);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST(MonetizationSystemTest, FailedBannerIsRetriedUntilShownAndHidingDropsTheRetry) {
    MonetizationRig rig;
    rig.Start();
    EXPECT_EQ(rig.Ask(P::Banner, 0), std::vector<bool>{true});
    rig.system->MarkPersistentAdShouldHide(P::Banner);
    // The shown unit is spent; its next load takes longer than one retry period.
    rig.ads.mediation->SetSettings({2.5f, false, false, false});
    // The new load needs 2.5 s, so there is nothing to show yet and the answer is false at once.
    EXPECT_EQ(rig.Ask(P::Banner, 0), std::vector<bool>{false});
    // The failure is reported twice; the repeat must not get the banner shown and counted twice.
    rig.system->MarkPersistentDisplayAdDisplayState(P::Banner, false);
    rig.system->MarkPersistentDisplayAdDisplayState(P::Banner, false);
    // Fifteen frames are 3 s: the retry at 2 s came too early for a 2.5 s load. The next one, at
    // about 4 s, finds the unit loaded and shows it within the ten further frames, which end at 5
    // s.
    rig.ads.Frames(15);
    EXPECT_FALSE(rig.ads.ads->Banner()->IsBeingDisplayed("banner"));
    rig.ads.Frames(10);
    EXPECT_TRUE(rig.ads.ads->Banner()->IsBeingDisplayed("banner"));
    // One for the first show and one for the retry that succeeded; failed attempts do not count.
    EXPECT_EQ(rig.record->BannerDisplayCount(), 2);

    rig.system->MarkPersistentAdShouldHide(P::Banner);
    EXPECT_FALSE(rig.ads.ads->Banner()->IsBeingDisplayed("banner"));
    // The failure report asks for a retry, and hiding right after it must cancel that. The 15
    // frames are 3 s, beyond the 2 s retry delay, and no banner may appear in them.
    rig.system->MarkPersistentDisplayAdDisplayState(P::Banner, false);
    rig.system->MarkPersistentAdShouldHide(P::Banner);
    rig.ads.Frames(15);
    EXPECT_FALSE(rig.ads.ads->Banner()->IsBeingDisplayed("banner"));
    // Only placements that stay on screen can be hidden this way; naming an interstitial one is
    // the caller's error and throws.
    EXPECT_THROW(rig.system->MarkPersistentAdShouldHide(P::CommercialBreak), std::invalid_argument);
}

TEST(MonetizationSystemTest, RevenueCountsOnlyBanners) {
    MonetizationRig rig;
    rig.Start();
    rig.analytics.lines.clear();
    EXPECT_EQ(rig.Ask(P::StageEndMrec, 3), std::vector<bool>{true});
    EXPECT_EQ(rig.Ask(P::Banner, 3), std::vector<bool>{true});
    // Revenue arrives for both ads, but the mrec is reported with 0 and only the banner with a
    // count, 1. Each ad's watched report comes before its revenue.
    EXPECT_EQ(rig.analytics.lines,
              (std::vector<std::string>{"watched StageEndMrec 1", "revenue StageEndMrec 0",
                                        "watched Banner 1", "revenue Banner 1"}));
    EXPECT_EQ(rig.system->GetAdRevenuePaidCount(P::Banner), 1);
}

// The attribution SDK as a test sees it.
class RecordingSdk final : public Attribution::IAttributionSdk {
public:
    void SetEnabled(bool on) override { enabled = on; }
    void TrackEvent(const Attribution::AttributionEvent& e) override {
        lines.push_back("event " + e.name + " " + e.token);
    }
    void TrackAdRevenue(const Attribution::AttributionAdRevenue& r) override {
        // The amount itself is left out: the comparison turns into 1 for a revenue above zero and
        // 0 otherwise, so the test does not depend on the price.
        lines.push_back("revenue " + r.source + " " + r.currency + " " + r.adRevenueNetwork + " " +
                        r.adRevenueUnit + " " + std::to_string(r.revenue > 0.0));
    }
    void SetPushToken(const std::string&) override {}
    bool enabled = false;
    std::vector<std::string> lines;
};

TEST(MonetizationSystemTest, TheAttributionPluginReportsPaidAdsToAttributionAndToTheAnalytics) {
    auto owned = std::make_unique<RecordingSdk>();
    RecordingSdk* sdk = owned.get();  // the wrapper owns it once made
    Attribution::AttributionSupportSystem attribution(
        [&owned](const std::string& name) -> std::unique_ptr<Attribution::IAttributionSdk> {
            if (name != "Sdk") {
                return nullptr;
            }
            // This leaves owned empty, so the factory can serve one start only.
            return std::move(owned);
        },
        [] { return true; });
    auto settings = std::make_shared<Attribution::AttributionSystemParameters>();
    settings->sdkTemplate = "Sdk";
    // The name of the event sent for a paid ad. Without a row for it, the wrapper would drop the
    // event and only the revenue line would remain.
    settings->atributionEvents.entries = {{"Session_Recurrent_Test", "tok"}};
    attribution.SetParameters(settings);
    attribution.Init(nullptr);

    // The rig is given a pointer to the wrapper, so it is declared after it and destroyed first.
    MonetizationRig rig({"AttributionMonetizationPlugin"});
    rig.Start(&attribution);
    rig.analytics.lines.clear();
    EXPECT_EQ(rig.Ask(P::CommercialBreak), std::vector<bool>{true});
    // The exact list means that one paid ad leads to one event and one revenue report, in that
    // order.
    EXPECT_EQ(sdk->lines, (std::vector<std::string>{"event Session_Recurrent_Test tok",
                                                    "revenue applovin_max_sdk USD House inter 1"}));
    // Searched for and not compared as a list, because the start and the watching of the ad are
    // reported as well.
    EXPECT_NE(std::find(rig.analytics.lines.begin(), rig.analytics.lines.end(),
                        "revenue CommercialBreak 0"),
              rig.analytics.lines.end());
}

TEST(MonetizationSystemTest, APluginWithoutItsServiceStaysIdleAndTheAdsGoOn) {
    MonetizationRig rig({"AttributionMonetizationPlugin"});
    // The plugin throws when its service is null, as its own test shows. That error must neither
    // escape from Initialize nor keep the ad from playing.
    rig.Start(nullptr);
    EXPECT_EQ(rig.Ask(P::CommercialBreak), std::vector<bool>{true});
}

TEST(MonetizationSystemTest, UnknownPluginOrMissingRowIsNamed) {
    auto parameters = std::make_shared<MonetizationParameters>();
    parameters->Plugins = {"Nope"};
    try {
        (void)MonetizationSystem::Create(parameters);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Monetization plugin: Nope is invalid");
    }
    MonetizationRig rig;
    rig.Start();
    // A placement without a row is refused with false at once, unlike the unknown plugin above,
    // which already throws while the system is created.
    EXPECT_EQ(rig.Ask(P::CommercialBreakMeta, 0), std::vector<bool>{false});
}

}  // namespace
}  // namespace korvel::Commons::Monetization
