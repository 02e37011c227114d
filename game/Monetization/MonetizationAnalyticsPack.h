// The analytics sinks the monetization area reports to, gathered by the
// composition root once the analytics tracker is wired.
#pragma once

#include <memory>

#include "game/Infrastructure/Analytic/CoreAnalytics.h"
#include "game/Infrastructure/Analytic/MetaAnalytics.h"
#include "game/Infrastructure/Analytic/PlovetsAnalyticTracker.h"

namespace korvel::Plovets::Monetization {

struct MonetizationAnalyticsPack {
    using Tracker = Infrastructure::Analytic::PlovetsAnalyticTracker;

    std::shared_ptr<Infrastructure::Analytic::CoreAnalytics> currencyTrackerAnalytics;
    std::shared_ptr<Tracker> iapAnalytics;
    std::shared_ptr<Tracker> genericAnalytics;
    std::shared_ptr<Tracker> monetizationAnalytics;
    std::shared_ptr<Infrastructure::Analytic::MetaAnalytics> blueprintAnalytics;
    std::shared_ptr<Tracker> rvSystemAnalytics;
    std::shared_ptr<Tracker> aBTestGroupProvider;
};

}  // namespace korvel::Plovets::Monetization
