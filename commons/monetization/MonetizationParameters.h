// Settings record of the monetization system: which ad kind and unit serves each placement,
// the retry delay of a persistent ad that failed to show, the countdown before a video ad, the
// plug-ins and the save key of the display counters. The rule list is built by the game from
// its own rule records and set here before the system starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/monetization/AttributionAdPlacementType.h"
#include "commons/monetization/Data/Rules/AdRuleBase.h"

namespace korvel::Commons::Monetization {

struct PlacementEntry {
    std::string name;
    AttributionAdPlacementType type = AttributionAdPlacementType::Banner;
    AdType adType = AdType::Banner;
    int adUnitIndex = 0;
    bool showCountdown = false;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("adType", adType);
        v("adUnitIndex", adUnitIndex);
        v("showCountdown", showCountdown);
    }
};

struct AdPlacementProcessorSettings {
    std::vector<PlacementEntry> placementMap;
    float FailedPersistentAdRetryDelay = 5.0f;

    template <class V>
    void Fields(V& v) {
        v("placementMap", placementMap);
        v("FailedPersistentAdRetryDelay", FailedPersistentAdRetryDelay);
    }
};

struct AdRuleEnforcerSettings {
    // The rule of placement p stands at index p / 1000.
    std::vector<std::shared_ptr<Data::Rules::AdRuleBase>> adRules;
};

class MonetizationParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Monetization.MonetizationParameters";

    AdRuleEnforcerSettings ruleSettings;
    AdPlacementProcessorSettings placementSettings;
    int AdDisplayDelayCounterSeconds = 0;
    float AdDisplayDelayCounterMultiplier = 1.0f;
    std::vector<std::string> Plugins;
    int MonetizationPersistenceId = 1000;

    template <class V>
    void Fields(V& v) {
        v("placementSettings", placementSettings);
        v("AdDisplayDelayCounterSeconds", AdDisplayDelayCounterSeconds);
        v("AdDisplayDelayCounterMultiplier", AdDisplayDelayCounterMultiplier);
        v("Plugins", Plugins);
        v("MonetizationPersistenceId", MonetizationPersistenceId);
    }
};

}  // namespace korvel::Commons::Monetization
