// The library's delay rules on a fake clock.
#include <gtest/gtest.h>

#include <memory>

#include "commons/monetization/Data/Rules/DelayedAdRule.h"
#include "commons/monetization/Data/Rules/DelayedAdWithMinLevelRule.h"

namespace korvel::Commons::Monetization::Data::Rules {
namespace {

// Checks when the delay rules permit an ad and how level events move the start of the delay. The
// rules get their time and level number from callables, and the lambdas capture local variables by
// reference, so assigning now moves the clock without waiting. Init comes first in use: it starts
// the delay and connects the rule to the level events.
TEST(AdRulesTest, DelayedRulesWaitAFullDelayFromStartAndFromEachWatchedAd) {
    // The game-time and real-time rules differ only in the clock they are given.
    for (bool realTime : {false, true}) {
        // The clock does not start at zero, so the delay must count from Init: 10 + 120 = 130, and
        // at exactly 130 the ad is permitted.
        float now = 10.0f;
        std::unique_ptr<DelayedAdRule> rule =
            realTime ? std::make_unique<DelayedAdRealtimeRule>([&] { return now; })
                     : std::make_unique<DelayedAdRule>([&] { return now; });
        rule->Init(nullptr);
        now = 129.9f;
        EXPECT_FALSE(rule->CanIShowTheAd());
        now = 130.0f;
        EXPECT_TRUE(rule->CanIShowTheAd());
        now = 200.0f;
        // The delay starts again from the reset: 200 + 120 = 320.
        rule->ResetRule();
        now = 319.9f;
        EXPECT_FALSE(rule->CanIShowTheAd());
        now = 320.0f;
        EXPECT_TRUE(rule->CanIShowTheAd());
    }
}

TEST(AdRulesTest, MinLevelRuleNeedsTheDelayStrictlyPassed) {
    float now = 100.0f;
    int levelIndex = 5;
    DelayedAdWithMinLevelRealtimeRule rule([&] { return now; }, [&] { return levelIndex; });
    rule.minLevelAllowedToDisplayAd = 3;
    rule.Init(nullptr);
    EXPECT_EQ(rule.ToString(), "[Rule_DelayedWithMinLevel] Not used yet");
    // Exactly 60 after Init the answer is still no although nothing remains, unlike the plain
    // rule, which permits at equality.
    now = 160.0f;
    EXPECT_FALSE(rule.CanIShowTheAd());
    EXPECT_EQ(rule.Remaining, 0.0f);
    EXPECT_EQ(rule.Status, "Denied");
    now = 160.1f;
    EXPECT_TRUE(rule.CanIShowTheAd());
    EXPECT_EQ(rule.Status, "Permitted");
    rule.LastPlacement = AttributionAdPlacementType::CommercialBreak;
    // The delay is 0.1 past by now, yet the remaining time reads 0.0 and not a negative number.
    EXPECT_EQ(rule.ToString(),
              "[DelayedAdWitMinLevelRule] CommercialBreak::0.0 secs to go - Permitted");
}

TEST(AdRulesTest, PauseBetweenLevelsDoesNotCountAndLowLevelsRestartTheDelay) {
    float now = 250.0f;
    int levelIndex = 5;
    DelayedAdWithMinLevelRule rule([&] { return now; }, [&] { return levelIndex; });
    rule.minLevelAllowedToDisplayAd = 3;
    rule.Init(nullptr);
    now = 300.0f;
    rule.OnLevelResulted(5, true);
    now = 340.0f;
    rule.OnLevelStarted(6);
    // The pause from 300 to 340 is added to the start: 250 + 40 = 290.
    EXPECT_FLOAT_EQ(rule.lastTimeTheAdIsShown, 290.0f);

    levelIndex = 0;
    EXPECT_FALSE(rule.CanIShowTheAd());
    now = 500.0f;
    rule.OnLevelStarted(0);
    EXPECT_FLOAT_EQ(rule.lastTimeTheAdIsShown, 500.0f);
    now = 520.0f;
    rule.OnLevelResulted(1, false);
    EXPECT_FLOAT_EQ(rule.lastTimeTheAdIsShown, 520.0f);
}

// From Init on, the rule hears the foundation's level events, and stops with its life.
TEST(AdRulesTest, MinLevelRuleHearsTheLevelEventsOnceInitialised) {
    float now = 250.0f;
    // Held by pointer so that the test can end the rule's life midway.
    auto rule = std::make_unique<DelayedAdWithMinLevelRule>([&] { return now; }, [] { return 5; });
    rule->minLevelAllowedToDisplayAd = 3;
    Levels::LevelEvents::TriggerLevelResulted(5, true);
    EXPECT_FLOAT_EQ(rule->resultTime, 0.0f) << "not before Init";
    rule->Init(nullptr);
    now = 300.0f;
    Levels::LevelEvents::TriggerLevelResulted(5, true);
    EXPECT_FLOAT_EQ(rule->resultTime, 300.0f);
    now = 340.0f;
    Levels::LevelEvents::TriggerLevelStarted(6);
    EXPECT_FLOAT_EQ(rule->lastTimeTheAdIsShown, 290.0f) << "the pause between levels is skipped";
    now = 400.0f;
    // The level callable still returns 5, so the restart follows from the event's own level
    // number.
    Levels::LevelEvents::TriggerLevelStarted(0);
    EXPECT_FLOAT_EQ(rule->lastTimeTheAdIsShown, 400.0f) << "below the minimum the delay restarts";
    // The rule has to leave the events when destroyed, or the next trigger would call into a freed
    // object.
    rule.reset();
    Levels::LevelEvents::TriggerLevelStarted(0);
}

}  // namespace
}  // namespace korvel::Commons::Monetization::Data::Rules
