// Remote keys of the game's settings.
#include "game/Infrastructure/GameRemoteTargets.h"

#include "game/Infrastructure/Analytic/PlovetsAnalyticSystemParameters.h"
#include "game/Metagame/RemoteMetaData.h"
#include "game/Monetization/Shop/ShopRemoteSystemParameters.h"

namespace korvel::Plovets::Infrastructure {

using korvel::Commons::RemoteConfig::RemoteTargetTable;
using korvel::Commons::RemoteConfig::Attributes::RemoteTarget;

namespace {

// Builds the table that says which settings fields remote values may fill, and under which class
// and field keys. Each Register call ties one record type to a RemoteTarget that lists its fields.
// The analytics entry also passes this accessor, because its fields belong to a member of the
// registered record and not to the record itself.
Analytic::CoreAnalyticParameters& CoreAnalyticsOf(Analytic::PlovetsAnalyticSystemParameters& r) {
    return r.coreAnalyticParameters;
}

}  // namespace

// Each call fills a new table. The shop rows pass true where the analytics and meta rows pass
// false; this goes with the split between JSON objects and plain values.
std::shared_ptr<const RemoteTargetTable> GameRemoteTargets::Create() {
    auto table = std::make_shared<RemoteTargetTable>();
    // The accessor returns a reference, so a write through it reaches the registered record and
    // not a copy.
    table->Register<Analytic::PlovetsAnalyticSystemParameters, Analytic::CoreAnalyticParameters>(
        "CoreAnalyticParameters",
        RemoteTarget{"Utility",
                     0,
                     {{"levelToStopBlockRemoveEvent", "Analytics.BlockRemovedThreshold", false, 0.0,
                       100000.0}}},
        &CoreAnalyticsOf);
    // Both are plain texts the task and reward systems parse themselves.
    table->Register<Metagame::RemoteMetaData>(
        "RemoteMetaData", RemoteTarget{"Meta",
                                       0,
                                       {{"taskData", "TaskDataJSON", false, std::nullopt, std::nullopt},
                                        {"rewardData", "SectionCompletionRewardsJSON", false, std::nullopt,
                                         std::nullopt}}});
    // Each pack list is one JSON object with its "data" list.
    table->Register<Monetization::ShopRemoteSystemParameters>(
        "ShopRemoteSystemParameters",
        RemoteTarget{"IAP",
                     0,
                     {{"bundleOffersData", "Shop.BundlePacks", true, std::nullopt, std::nullopt},
                      {"coinOffersData", "Shop.CoinPacks", true, std::nullopt, std::nullopt},
                      {"hammerOffersData", "Shop.HammerPacks", true, std::nullopt, std::nullopt},
                      {"skipItOffersData", "Shop.SkipItPacks", true, std::nullopt, std::nullopt},
                      {"infiniteLivesOffersData", "Shop.InfiniteLivesPacks", true, std::nullopt,
                       std::nullopt}}});
    // The pointer converts to one to const here, so callers can read the table but not add entries
    // through it.
    return table;
}

}  // namespace korvel::Plovets::Infrastructure
