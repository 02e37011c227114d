// An ad once the player has reached a level and the delay since the last watched ad has
// strictly passed; the pause between a level's result and the next level's start does not
// count. The plain rule counts game time, the real-time twin real time. From Init on the rule
// hears the foundation's level events.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "commons/Levels/LevelEvents.h"
#include "commons/monetization/Data/Rules/AdRuleBase.h"
#include "engine/core/Event.h"

namespace korvel::Commons::Monetization::Data::Rules {

class DelayedAdWithMinLevelRule : public AdRuleBase {
public:
    // levelIndex reads the 0-based index of the current level.
    DelayedAdWithMinLevelRule(RuleClock clock, std::function<int()> levelIndex, float delay = 60.0f)
        : delayBetweenAdInstances(delay),
          clock_(std::move(clock)),
          levelIndex_(std::move(levelIndex)) {}

    void Init(std::shared_ptr<IGameSpecificAdRuleController> controller) override {
        AdRuleBase::Init(std::move(controller));
        levelResulted_ = Levels::LevelEvents::OnLevelResulted.SubscribeScoped(
            [this](int levelIndex, bool success) { OnLevelResulted(levelIndex, success); });
        levelStarted_ = Levels::LevelEvents::OnLevelStarted.SubscribeScoped(
            [this](int levelIndex) { OnLevelStarted(levelIndex); });
        ResetRule();
    }
    bool CanIShowTheAd() override {
        if (!IsMinLevelRuleSatisfied(LevelIndex() + 1)) {
            return false;
        }
        const float elapsed = Now() - lastTimeTheAdIsShown;
        const float remaining = delayBetweenAdInstances - (elapsed > 0.0f ? elapsed : 0.0f);
        Remaining = remaining;
        if (remaining < 0.0f) {
            Remaining = 0.0f;
            Status = "Permitted";
            return true;
        }
        Status = "Denied";
        return false;
    }
    void ResetRule() override { lastTimeTheAdIsShown = Now(); }
    [[nodiscard]] bool IsMinLevelRuleSatisfied(int levelNumber) const {
        return levelNumber >= minLevelAllowedToDisplayAd;
    }

    // The level events of the foundation's level system.
    void OnLevelResulted(int levelIndex, bool) {
        if (levelIndex < minLevelAllowedToDisplayAd) {
            ResetRule();
        }
        resultTime = Now();
    }
    void OnLevelStarted(int levelIndex) {
        if (levelIndex + 1 < minLevelAllowedToDisplayAd) {
            ResetRule();
            return;
        }
        if (resultTime > 0.0f && lastTimeTheAdIsShown > 0.0f) {
            lastTimeTheAdIsShown += Now() - resultTime;
        }
    }

    float delayBetweenAdInstances;
    int minLevelAllowedToDisplayAd = 0;
    float lastTimeTheAdIsShown = 0.0f;
    int prevLevelNumber = 0;
    float resultTime = 0.0f;
    std::string Status;
    float Remaining = 0.0f;
    std::optional<AttributionAdPlacementType> LastPlacement;

protected:
    [[nodiscard]] float Now() const { return clock_ ? clock_() : 0.0f; }
    [[nodiscard]] int LevelIndex() const { return levelIndex_ ? levelIndex_() : 0; }

private:
    RuleClock clock_;
    std::function<int()> levelIndex_;
    engine::Subscription levelResulted_;
    engine::Subscription levelStarted_;
};

class DelayedAdWithMinLevelRealtimeRule final : public DelayedAdWithMinLevelRule {
public:
    DelayedAdWithMinLevelRealtimeRule(RuleClock realTime, std::function<int()> levelIndex,
                                      float delay = 60.0f)
        : DelayedAdWithMinLevelRule(std::move(realTime), std::move(levelIndex), delay) {}

    [[nodiscard]] std::string ToString() const {
        if (!LastPlacement) {
            return "[Rule_DelayedWithMinLevel] Not used yet";
        }
        char remaining[32];
        std::snprintf(remaining, sizeof remaining, "%.1f", static_cast<double>(Remaining));
        return "[DelayedAdWitMinLevelRule] " + PlacementName(*LastPlacement) + "::" + remaining +
               " secs to go - " + Status;
    }
};

}  // namespace korvel::Commons::Monetization::Data::Rules
