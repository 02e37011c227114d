// An ad at most once per delay, measured from start or from the last watched ad. The plain rule
// counts game time, DelayedAdRealtimeRule real time; the clock given decides which.
#pragma once

#include "commons/monetization/Data/Rules/AdRuleBase.h"

namespace korvel::Commons::Monetization::Data::Rules {

class DelayedAdRule : public AdRuleBase {
public:
    explicit DelayedAdRule(RuleClock clock, float delay = 120.0f)
        : delayBetweenAdInstances(delay), clock_(std::move(clock)) {}

    void Init(std::shared_ptr<IGameSpecificAdRuleController> controller) override {
        AdRuleBase::Init(std::move(controller));
        ResetRule();
    }
    bool CanIShowTheAd() override {
        return Now() - lastTimeTheAdIsShown >= delayBetweenAdInstances;
    }
    void ResetRule() override { lastTimeTheAdIsShown = Now(); }

    float delayBetweenAdInstances;
    float lastTimeTheAdIsShown = 0.0f;

protected:
    [[nodiscard]] float Now() const { return clock_ ? clock_() : 0.0f; }

private:
    RuleClock clock_;
};

class DelayedAdRealtimeRule final : public DelayedAdRule {
public:
    explicit DelayedAdRealtimeRule(RuleClock realTime, float delay = 120.0f)
        : DelayedAdRule(std::move(realTime), delay) {}
};

}  // namespace korvel::Commons::Monetization::Data::Rules
