// The game's forced ads and ad rules on a fake clock.
#include <gtest/gtest.h>

#include "commons/utilities/Timer/SupportTimerUtility.h"
#include "engine/services/FakeDeviceClock.h"
#include "game/Monetization/ForcedAds/ForcedAdController.h"
#include "tests/game/support/TempFolder.h"

namespace korvel::Plovets::Monetization {
namespace {

using P = korvel::Commons::Monetization::AttributionAdPlacementType;
using game_test::TempFolder;

// Stands in for the ad service and keeps the placements in the order they were asked for. Each
// request is answered with false inside the call, so no ad counts as shown and no answer is left
// waiting between frames.
class RecordingMonetization final : public korvel::Commons::Monetization::IMonetizationSystem {
public:
    // The placement is recorded before the answer goes out, so the list keeps its order even if
    // the callback leads to another request. An empty callback is accepted.
    void MarkAdOpportunity(P placement, std::function<void(bool)> onDone) override {
        asked.push_back(placement);
        if (onDone) {
            onDone(false);
        }
    }
    void MarkPersistentDisplayAdDisplayState(P, bool) override {}
    void MarkPersistentAdShouldHide(P placement) override { hidden.push_back(placement); }
    bool IsPlacementAvailable(P) override { return true; }
    void StartCommercialBreakTimer() override {}
    void StopCommercialBreakTimer() override {}
    std::vector<P> asked;
    std::vector<P> hidden;
};

// The purchase is a plain flag read at each question, so a test can buy no-ads halfway through
// without building the rig again.
class NoAds final : public korvel::Commons::IapSystem::IIAPSystem {
public:
    bool IsNoAdsEnabled() const override { return owned; }
    bool owned = false;
};

// Wires the controller, its rules and the purchase veto to time, level, touch and panel values
// that the tests set directly. The lambdas capture the rig's own address, so a rig must stay where
// it was built and not be copied or moved.
struct ForcedAdsRig {
    explicit ForcedAdsRig(std::filesystem::path folder) : store(std::move(folder)) {
        auto parameters = std::make_shared<ForcedAdControllerParameters>();
        parameters->playerIdleThreshold = 30;
        parameters->sharedCooldownChecker = {60, 20, 90, 30};
        parameters->commercialBreakDuringPhaseAdRule = {10, 120};
        parameters->commercialBreakAdRule = {3};
        controller = ForcedAdController::Create(parameters);
        // Time and level go in as functions, so a change to now or level counts at the next
        // question. Tests pick rules from the returned list by position: 1 is the commercial break
        // and 3 the gold offer, so a new order in BuildRules breaks them.
        rules = controller->BuildRules({[this] { return now; }, [this] { return level; }}, nullptr);
        // The rule controller gets its purchase and panel lookups before any rule is handed it.
        // The panel lookup compares with a single id, so at most one panel counts as open.
        ruleController->Initialize(iap, [this](const std::string& id) { return openPanel == id; });
        for (auto& rule : rules) {
            rule->Init(ruleController);
        }
        controller->Setup(
            &monetization, &log, ruleController, &store, [this] { return now; },
            [this] { return touching; });
    }
    // Moves the rules' clock and the engine timer by the same step, and updates the timer before
    // the controller so that the controller's work in this frame sees the new time.
    void Frame(float dt = 0.1f) {
        now += dt;
        realTime += dt;
        driver.Update({dt, realTime, ++frame});
        controller->Update(dt);
    }
    // Runs ten frames for each second. Adding 0.5 before the cast rounds to the nearest frame: 3.5
    // s gives 35.5, cut to 35 frames.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 10.0f + 0.5f); ++i) {
            Frame();
        }
    }
    int Count(P placement) const {
        return static_cast<int>(
            std::count(monetization.asked.begin(), monetization.asked.end(), placement));
    }

    std::shared_ptr<engine::FakeDeviceClock> clock = std::make_shared<engine::FakeDeviceClock>(
        engine::DateTime::FromParts(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
    // Built from clock, so it has to stay declared after it; members are initialized in the order
    // they are declared.
    korvel::Commons::Utility::Timer::SupportTimerUtility driver{clock, 0.0, 1};
    korvel::Commons::Persistence store;
    RecordingMonetization monetization;
    std::shared_ptr<NoAds> iap = std::make_shared<NoAds>();
    std::shared_ptr<PlovetsAdRuleController> ruleController =
        std::make_shared<PlovetsAdRuleController>();
    std::shared_ptr<ForcedAdController> controller;
    std::vector<std::shared_ptr<korvel::Commons::Monetization::Data::Rules::AdRuleBase>> rules;
    std::string log;
    std::string openPanel;
    // Seconds as the rules see them. A test that adds to this directly skips time for the rules
    // without running a frame, so the timer driver and the controller's Update do not notice.
    float now = 0.0f;
    double realTime = 0.0;
    int frame = 0;
    int level = 12;
    bool touching = false;
};

// The longer the stay in the level, the shorter the wait in the meta scene, but some wait remains:
// 100 s in the level leaves 20 s, while 30 s leaves 30 s.
TEST(ForcedAdsTest, SharedCooldownCountsTimeSpentOnTheOtherSide) {
    struct Case {
        float secondsInLevel;
        float expectedWait;
    };
    for (const Case c : {Case{100.0f, 20.0f}, Case{30.0f, 30.0f}}) {
        float now = 0.0f;
        SharedCooldownChecker shared(
            {60, 20, 90, 30}, [&] { return now; }, nullptr);
        shared.Init();
        shared.EnteredLevel();
        // The reset comes at time 0 with the level already entered, so all of secondsInLevel lies
        // between the last ad and the move to the meta scene.
        shared.ResetRule();
        now += c.secondsInLevel;
        shared.EnteredMetaScene();
        // nextAdForMeta is a point in time, not a length, so the current time is taken off to get
        // the wait.
        EXPECT_FLOAT_EQ(shared.nextAdForMeta - now, c.expectedWait) << c.secondsInLevel;
    }
}

TEST(ForcedAdsTest, WatchedOfferVideoMakesTheNextInterstitialWaitAFullCooldown) {
    TempFolder folder;
    ForcedAdsRig rig(folder.Path());
    auto& commercialBreak = *rig.rules[1];
    auto& goldOffer = *rig.rules[3];
    rig.controller->LevelCreated();
    // The break must be allowed before the offer's reset; otherwise the refusal further down would
    // not show that the reset caused it.
    rig.now += 200.0f;
    ASSERT_TRUE(commercialBreak.CanIShowTheAd());
    goldOffer.ResetRule();
    // Level 12 has reached the during-phase rule, whose cooldown (120 s) then applies in levels.
    rig.now += 119.0f;
    EXPECT_FALSE(commercialBreak.CanIShowTheAd());
    // This makes exactly 120 s since the reset, which is already enough. The whole seconds added
    // here are exact in a float, so the test can sit right on the limit.
    rig.now += 1.0f;
    EXPECT_TRUE(commercialBreak.CanIShowTheAd());
    // The elapsed time stays the same and only the level drops, so this refusal comes from the
    // level and not from the cooldown.
    rig.level = 2;
    EXPECT_FALSE(commercialBreak.CanIShowTheAd());
}

TEST(ForcedAdsTest, NoAdsPurchaseTurnsForcedAdsOffAndTheShopVetoesOnlyCommercialBreaks) {
    TempFolder folder;
    ForcedAdsRig rig(folder.Path());
    rig.openPanel = "ShopPanel";
    EXPECT_FALSE(rig.ruleController->CanShowAd(P::CommercialBreak));
    EXPECT_TRUE(rig.ruleController->CanShowAd(P::InterstageCommercialBreak));
    rig.openPanel.clear();
    rig.iap->owned = true;
    for (auto p : {P::Banner, P::CommercialBreak, P::InterstageCommercialBreak,
                   P::CommercialBreakDuringPhase, P::StageEndMrec}) {
        EXPECT_FALSE(rig.ruleController->CanShowAd(p));
    }
    rig.now += 500.0f;
    rig.controller->LevelCreated();
    EXPECT_FALSE(rig.rules[1]->CanIShowTheAd());
    EXPECT_FALSE(rig.rules[0]->CanIShowTheAd());
    // The purchase is still owned; only the check for it is off. The same rule can therefore say
    // yes again without the flag being cleared.
    rig.ruleController->ToggleIAPCheck(false);
    rig.now += 30.0f;
    EXPECT_TRUE(rig.rules[1]->CanIShowTheAd());
}

// No-ads takes away the ads that interrupt the player, every one of them; the videos a player
// chooses to watch for a reward stay, so the shop's and the offers' video prices still work.
TEST(ForcedAdsTest, NoAdsKeepsTheRewardedVideosThePlayerAsksFor) {
    TempFolder folder;
    ForcedAdsRig rig(folder.Path());
    rig.iap->owned = true;
    // The first seven rows are ads that interrupt the player and the last three are rewarded
    // videos. The table is used twice, with the purchase check on and then off, so a new placement
    // needs one row.
    const struct {
        P placement;
        bool allowed;
    } cases[] = {
        {P::Banner, false},
        {P::CommercialBreak, false},
        {P::StageEndMrec, false},
        {P::InterstageCommercialBreak, false},
        {P::CommercialBreakDuringPhase, false},
        {P::CommercialBreakMeta, false},
        {P::CommercialBreakEarlyLevels, false},
        {P::GenericRewarded, true},
        {P::SkipLevelRewarded, true},
        {P::GoldOfferRewarded, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rig.ruleController->CanShowAd(c.placement), c.allowed)
            << korvel::Commons::Monetization::PlacementName(c.placement);
    }
    // With the purchase check off (a developer switch) nothing is vetoed for no-ads.
    rig.ruleController->ToggleIAPCheck(false);
    for (const auto& c : cases)
        EXPECT_TRUE(rig.ruleController->CanShowAd(c.placement));
}

TEST(ForcedAdsTest, IdlePlayerDuringAStageGetsACommercialBreakWithinASecond) {
    TempFolder folder;
    ForcedAdsRig rig(folder.Path());
    rig.controller->LevelCreated();
    rig.controller->EnteredStage(1);
    // LevelCreated makes requests of its own, so the list is emptied before the idle time is
    // measured.
    rig.monetization.asked.clear();
    rig.Seconds(30.0f);
    EXPECT_EQ(rig.Count(P::CommercialBreakDuringPhase), 0);
    // Thirty seconds equal the idle threshold and bring no request yet. The further 3.5 s leave
    // room for the idle state to set in and for the controller to ask.
    rig.Seconds(3.5f);
    EXPECT_EQ(rig.controller->PlayerState()->ActiveState,
              PlayerStateController::PlayerActiveState::Idle);
    // At least one rather than exactly one, because the test does not fix how often the controller
    // asks again while the player stays idle.
    EXPECT_GE(rig.Count(P::CommercialBreakDuringPhase), 1);
    rig.touching = true;
    rig.Frame();
    EXPECT_EQ(rig.controller->PlayerState()->ActiveState,
              PlayerStateController::PlayerActiveState::Active);
}

TEST(ForcedAdsTest, LevelEventsMakeTheirOpportunities) {
    TempFolder folder;
    ForcedAdsRig rig(folder.Path());
    rig.controller->LevelCreated();
    // The whole list is compared, so the order counts too: the banner is asked for before the
    // break.
    EXPECT_EQ(rig.monetization.asked, (std::vector<P>{P::Banner, P::CommercialBreakEarlyLevels}));
    rig.monetization.asked.clear();
    // With their flags set to true, neither the placed block nor the completed stage asks for
    // anything; the same calls with false follow below.
    rig.controller->BlockPlaced(true);
    rig.controller->StageCompleted(3, true);
    EXPECT_TRUE(rig.monetization.asked.empty());
    // A move or the start of the next stage is no idle moment: no break during the phase.
    rig.controller->BlockPlaced(false);
    rig.controller->EnteredStage(2);
    rig.controller->StageCompleted(1, false);
    EXPECT_EQ(rig.monetization.asked, (std::vector<P>{P::StageEndMrec}));
    // Once the player has left the game alone past the idle time, a stage that starts then
    // makes the opportunity.
    rig.monetization.asked.clear();
    rig.Seconds(33.0f);
    ASSERT_EQ(rig.controller->PlayerState()->ActiveState,
              PlayerStateController::PlayerActiveState::Idle);
    // Going idle during a stage already makes requests, so they are dropped here to leave just
    // what the start of stage 3 asks for.
    rig.monetization.asked.clear();
    rig.controller->EnteredStage(3);
    EXPECT_EQ(rig.monetization.asked, (std::vector<P>{P::CommercialBreakDuringPhase}));
    rig.controller->EnteredMetaScene();
    EXPECT_EQ(rig.monetization.hidden, std::vector<P>{P::Banner});
}

TEST(ForcedAdsTest, SwitchesStopOpportunitiesAndTheAllAdsSwitchIsSaved) {
    TempFolder folder;
    {
        ForcedAdsRig rig(folder.Path());
        EXPECT_FALSE(rig.controller->SwitchFSState());
        rig.controller->LevelCreated();
        // With this switch off the banner is still asked for, but the early-levels break that
        // normally follows it is missing.
        EXPECT_EQ(rig.monetization.asked, std::vector<P>{P::Banner});
        // The search starts at the closing bracket, so whatever the log puts before it does not
        // matter to the test.
        EXPECT_NE(rig.log.find("] FS TURNED OFF"), std::string::npos);
        EXPECT_FALSE(rig.controller->SwitchAdsState());
        // The save is made by hand before the scope ends, and the first rig is gone before the
        // second opens the same folder. The second can therefore know the switch only from what
        // was stored.
        rig.store.Save();
    }
    ForcedAdsRig again(folder.Path());
    EXPECT_FALSE(again.controller->AdsState());
    again.controller->LevelCreated();
    // Unlike the first switch, this one stops the banner as well.
    EXPECT_TRUE(again.monetization.asked.empty());
    EXPECT_NE(again.log.find("] ADS TURNED OFF"), std::string::npos);
}

}  // namespace
}  // namespace korvel::Plovets::Monetization
