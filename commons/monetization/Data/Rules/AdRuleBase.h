// What every ad rule is: it answers whether an ad of its placement may be shown now and is told
// when one was watched.
#pragma once

#include <functional>
#include <memory>

#include "commons/monetization/AttributionAdPlacementType.h"
#include "commons/monetization/IGameSpecificAdRuleController.h"
#include "commons/monetization/MonetizationPersistence.h"

namespace korvel::Commons::Monetization::Data::Rules {

// Seconds since start-up, game or real time as each rule measures.
using RuleClock = std::function<float()>;

class AdRuleBase {
public:
    virtual ~AdRuleBase() = default;
    AdRuleBase() = default;
    AdRuleBase(const AdRuleBase&) = delete;
    AdRuleBase& operator=(const AdRuleBase&) = delete;

    virtual void UpdateState(const MonetizationPersistence& record) { record_ = &record; }
    [[nodiscard]] virtual bool CanIShowTheAd() = 0;
    virtual void ResetRule() = 0;
    virtual void Init(std::shared_ptr<IGameSpecificAdRuleController> controller) {
        controller_ = std::move(controller);
    }

    AttributionAdPlacementType type = AttributionAdPlacementType::Banner;

protected:
    [[nodiscard]] const MonetizationPersistence* Record() const { return record_; }
    [[nodiscard]] IGameSpecificAdRuleController* Controller() const { return controller_.get(); }

private:
    const MonetizationPersistence* record_ = nullptr;
    std::shared_ptr<IGameSpecificAdRuleController> controller_;
};

}  // namespace korvel::Commons::Monetization::Data::Rules
