// Table entries of the analytics providers.
#include "commons/analytics/AnalyticsSupport.h"

#include "commons/analytics/Providers/AmplitudeSupportSystem.h"
#include "commons/analytics/Providers/FacebookSupportSystem.h"
#include "commons/analytics/Providers/GameAnalyticsSupportSystem.h"
#include "commons/analytics/Providers/TovikCoreLoginSupportSystem.h"
#include "commons/support/SupportRecordReader.h"

namespace korvel::Commons::Analytics {

// Adds the analytics providers to the support table, each under its own FullTypeName with a lambda
// that makes a new shared instance per call. The first entry also passes a reader for its settings
// record; the others pass none, and their SetParameters ignores what it is given.
void AnalyticsSupport::Register(Support::SupportSystemFactory& factory) {
    using namespace Providers;
    // The reader's record type must stay the one this provider's SetParameters casts to; a record
    // of another type is ignored there and the defaults remain.
    factory.Register(
        AmplitudeSupportSystem::FullTypeName, "",
        [] { return std::make_shared<AmplitudeSupportSystem>(); },
        Support::SupportRecordReader<AmplitudeSupportParameters>());
    factory.Register(GameAnalyticsSupportSystem::FullTypeName, "",
                     [] { return std::make_shared<GameAnalyticsSupportSystem>(); });
    factory.Register(FacebookSupportSystem::FullTypeName, "",
                     [] { return std::make_shared<FacebookSupportSystem>(); });
    factory.Register(TovikCoreLoginSupportSystem::FullTypeName, "",
                     [] { return std::make_shared<TovikCoreLoginSupportSystem>(); });
}

}  // namespace korvel::Commons::Analytics
