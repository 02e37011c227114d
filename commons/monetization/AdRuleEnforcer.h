// Asks the rule of a placement (index placement / 1000) whether its ad may be shown now.
// Negative placements are always allowed and reset no rule.
#pragma once

#include <memory>

#include "commons/monetization/MonetizationParameters.h"
#include "engine/core/Debug.h"

namespace korvel::Commons::Monetization {

class AdRuleEnforcer {
public:
    AdRuleEnforcer(AdRuleEnforcerSettings settings,
                   std::shared_ptr<IGameSpecificAdRuleController> controller,
                   std::shared_ptr<MonetizationPersistence> record)
        : settings_(std::move(settings)), record_(std::move(record)) {
        for (const auto& rule : settings_.adRules) {
            if (rule) {
                rule->Init(controller);
            }
        }
    }

    // A placement whose rule is missing is refused and the gap is logged.
    [[nodiscard]] bool IsItOkToDisplayThis(AttributionAdPlacementType placement) {
        if (static_cast<int>(placement) < 0) {
            return true;
        }
        auto* rule = RuleOf(placement);
        if (rule == nullptr) {
            engine::Debug::LogError("[AdRuleEnforcer] No ad rule for the placement " +
                                    PlacementName(placement));
            return false;
        }
        rule->UpdateState(*record_);
        return rule->CanIShowTheAd();
    }
    void Reset(AttributionAdPlacementType placement) {
        if (static_cast<int>(placement) < 0) {
            return;
        }
        if (auto* rule = RuleOf(placement)) {
            rule->ResetRule();
        }
    }

private:
    [[nodiscard]] Data::Rules::AdRuleBase* RuleOf(AttributionAdPlacementType placement) const {
        const auto index = static_cast<size_t>(static_cast<int>(placement) / 1000);
        return index < settings_.adRules.size() ? settings_.adRules[index].get() : nullptr;
    }

    AdRuleEnforcerSettings settings_;
    std::shared_ptr<MonetizationPersistence> record_;
};

}  // namespace korvel::Commons::Monetization
