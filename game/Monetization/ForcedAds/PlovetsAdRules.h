// The game's rule for each placement. Most interruptions share one cooldown; every rule asks
// the game's veto and a minimum level. Level number is the standard level index + 1.
#pragma once

#include <functional>
#include <memory>

#include "commons/monetization/Data/Rules/AdRuleBase.h"
#include "game/Monetization/ForcedAds/SharedCooldownChecker.h"

namespace korvel::Plovets::Monetization {

using korvel::Commons::Monetization::AttributionAdPlacementType;
using korvel::Commons::Monetization::Data::Rules::AdRuleBase;

// What each game rule reads of the running game.
struct AdRuleContext {
    std::function<float()> now;
    std::function<int()> levelNumber;
};

struct MinLevelRuleSettings {
    int minLevelAllowedToDisplayAd = 0;
    template <class V>
    void Fields(V& v) {
        v("minLevelAllowedToDisplayAd", minLevelAllowedToDisplayAd);
    }
};

// A rule with a minimum level and, for the sharing rules, the shared cooldown.
class GameAdRule : public AdRuleBase {
public:
    GameAdRule(AttributionAdPlacementType placement, int minLevel, AdRuleContext context,
               std::shared_ptr<SharedCooldownChecker> shared)
        : minLevelAllowedToDisplayAd(minLevel),
          context_(std::move(context)),
          shared_(std::move(shared)) {
        type = placement;
    }
    [[nodiscard]] bool IsMinLevelRuleSatisfied(int levelNumber) const {
        return levelNumber >= minLevelAllowedToDisplayAd;
    }
    bool CanIShowTheAd() override {
        return IsMinLevelRuleSatisfied(LevelNumber()) && shared_ && shared_->CanIShowAd() && Veto();
    }
    void ResetRule() override {
        if (shared_) {
            shared_->ResetRule();
        }
    }

    int minLevelAllowedToDisplayAd;

protected:
    [[nodiscard]] int LevelNumber() const {
        return context_.levelNumber ? context_.levelNumber() : 1;
    }
    [[nodiscard]] float Now() const { return context_.now ? context_.now() : 0.0f; }
    [[nodiscard]] bool Veto() const { return !Controller() || Controller()->CanShowAd(type); }
    [[nodiscard]] SharedCooldownChecker* Shared() const { return shared_.get(); }

private:
    AdRuleContext context_;
    std::shared_ptr<SharedCooldownChecker> shared_;
};

class BannerAdRule final : public GameAdRule {
public:
    struct Settings {
        int minLevelAllowedToDisplayAd = 0;
        int cooldownFromStartOfSession = 0;
        bool displayBannerOnMeta = false;
        template <class V>
        void Fields(V& v) {
            v("minLevelAllowedToDisplayAd", minLevelAllowedToDisplayAd);
            v("cooldownFromStartOfSession", cooldownFromStartOfSession);
            v("displayBannerOnMeta", displayBannerOnMeta);
        }
    };
    BannerAdRule(const Settings& s, AdRuleContext context)
        : GameAdRule(AttributionAdPlacementType::Banner, s.minLevelAllowedToDisplayAd,
                     std::move(context), nullptr),
          cooldownFromStartOfSession(s.cooldownFromStartOfSession),
          displayBannerOnMeta(s.displayBannerOnMeta) {}
    [[nodiscard]] bool IsTimeSatisfied() const {
        return Now() >= static_cast<float>(cooldownFromStartOfSession);
    }
    bool CanIShowTheAd() override {
        return IsMinLevelRuleSatisfied(LevelNumber()) && IsTimeSatisfied() && Veto();
    }
    void ResetRule() override {}
    [[nodiscard]] bool DisplayBannerOnMeta() const { return displayBannerOnMeta; }

    int cooldownFromStartOfSession;
    bool displayBannerOnMeta;
};

// The commercial break; its Init also starts the shared cooldown.
class CommercialBreakAdRule final : public GameAdRule {
public:
    using GameAdRule::GameAdRule;
    void Init(std::shared_ptr<korvel::Commons::Monetization::IGameSpecificAdRuleController>
                  controller) override {
        GameAdRule::Init(std::move(controller));
        if (Shared()) {
            Shared()->Init();
        }
    }
};

class CommercialBreakDuringPhaseAdRule final : public GameAdRule {
public:
    CommercialBreakDuringPhaseAdRule(int minLevel, int cooldownDuringPhase, AdRuleContext context,
                                     std::shared_ptr<SharedCooldownChecker> shared)
        : GameAdRule(AttributionAdPlacementType::CommercialBreakDuringPhase, minLevel,
                     std::move(context), std::move(shared)),
          cooldownForDuringThePhaseInterstitialLevel(cooldownDuringPhase) {}
    [[nodiscard]] bool IsMinLevelRuleSatisfied() const {
        return GameAdRule::IsMinLevelRuleSatisfied(LevelNumber());
    }
    int cooldownForDuringThePhaseInterstitialLevel;
};

class InterstageCommercialBreakAdRule final : public GameAdRule {
public:
    using GameAdRule::GameAdRule;
};

class MRecAdRule final : public GameAdRule {
public:
    using GameAdRule::GameAdRule;
};

// A rewarded video's rule: only the minimum level (and, for skip-level, the daily uses).
class RewardedAdRule : public GameAdRule {
public:
    // usesLeft: whether the purpose still has uses today; empty means always.
    RewardedAdRule(AttributionAdPlacementType placement, int minLevel, AdRuleContext context,
                   std::shared_ptr<SharedCooldownChecker> shared, std::function<bool()> usesLeft)
        : GameAdRule(placement, minLevel, std::move(context), std::move(shared)),
          usesLeft_(std::move(usesLeft)) {}
    bool CanIShowTheAd() override {
        return IsMinLevelRuleSatisfied(LevelNumber()) && (!usesLeft_ || usesLeft_());
    }

private:
    std::function<bool()> usesLeft_;
};

class GoldOfferRewardedAdRule final : public RewardedAdRule {
public:
    using RewardedAdRule::RewardedAdRule;
};

class SkipLevelRewardedAdRule final : public RewardedAdRule {
public:
    using RewardedAdRule::RewardedAdRule;
};

}  // namespace korvel::Plovets::Monetization
