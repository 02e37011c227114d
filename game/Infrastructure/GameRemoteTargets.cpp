// Remote keys of the game's settings.
#include "game/Infrastructure/GameRemoteTargets.h"

#include "game/Infrastructure/Analytic/PlovetsAnalyticSystemParameters.h"

namespace korvel::Plovets::Infrastructure {

using korvel::Commons::RemoteConfig::RemoteTargetTable;
using korvel::Commons::RemoteConfig::Attributes::RemoteTarget;

namespace {

Analytic::CoreAnalyticParameters& CoreAnalyticsOf(Analytic::PlovetsAnalyticSystemParameters& r) {
    return r.coreAnalyticParameters;
}

}  // namespace

std::shared_ptr<const RemoteTargetTable> GameRemoteTargets::Create() {
    auto table = std::make_shared<RemoteTargetTable>();
    table->Register<Analytic::PlovetsAnalyticSystemParameters, Analytic::CoreAnalyticParameters>(
        "CoreAnalyticParameters",
        RemoteTarget{"Utility",
                     0,
                     {{"levelToStopBlockRemoveEvent", "Analytics.BlockRemovedThreshold", false, 0.0,
                       100000.0}}},
        &CoreAnalyticsOf);
    return table;
}

}  // namespace korvel::Plovets::Infrastructure
