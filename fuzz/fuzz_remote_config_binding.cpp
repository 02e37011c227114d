// Feeds arbitrary bytes as remote values to the settings binder. Whatever
// comes in, a bound field ends up either with its shipped value or with a
// value of its type inside its range; nothing crashes, hangs or throws.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "commons/remoteconfig/RemoteConfFactory.h"
#include "commons/remoteconfig/RemoteParameterSystem.h"
#include "game/Infrastructure/Analytic/PlovetsAnalyticSystemParameters.h"
#include "game/Infrastructure/GameRemoteTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korvel::Commons::RemoteConfig;
    using korvel::Plovets::Infrastructure::Analytic::PlovetsAnalyticSystemParameters;
    static const auto table = korvel::Plovets::Infrastructure::GameRemoteTargets::Create();
    auto service = std::make_shared<RemoteConfigService>(nullptr);
    const std::string text(reinterpret_cast<const char*>(data), size);
    service->Merge(text, "fuzz");
    // The same bytes once more as the value of the bound key.
    service->Merge("{\"Utility.Analytics.BlockRemovedThreshold\":" + text + "}", "fuzz");
    RemoteConfFactory factory(service);
    korvel::Commons::SystemParameterDictionary args;
    auto record = std::make_shared<PlovetsAnalyticSystemParameters>();
    args.Set(36, record);
    auto parameters = std::make_shared<RemoteSystemParameters>();
    parameters->parameterObjectsToUpdate = {36};
    auto system = RemoteParameterSystem::Create(parameters);
    system->Initialize(factory, table, args);
    const int threshold = record->coreAnalyticParameters.levelToStopBlockRemoveEvent;
    if (threshold < 0 || threshold > 100000) {
        std::abort();
    }
    const auto provider = system->Provider();
    for (const auto& key : provider->GetKeys()) {
        (void)provider->GetInt(key, 0);
        (void)provider->GetLong(key, 0);
        (void)provider->GetFloat(key, 0.0f);
        (void)provider->GetBool(key, false);
        (void)provider->GetString(key, "");
        (void)provider->GetJson(key, "{}");
    }
    return 0;
}
