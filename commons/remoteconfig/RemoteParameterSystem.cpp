// Registration of settings records and application of remote values.
#include "commons/remoteconfig/RemoteParameterSystem.h"

#include "commons/Exceptions/ArgumentException.h"
#include "commons/remoteconfig/RemoteConfigSystem.h"

namespace korvel::Commons::RemoteConfig {

// Carries remote values into settings records that other code holds. Create copies the settings
// and publishes the provider type, Initialize obtains a provider and table, and registration keeps
// each record under a unique name. Writes go through UpdateTarget, which hands the record to the
// table. A record registered before Initialize is only stored, and the last loop there brings it
// up to date.
std::shared_ptr<RemoteParameterSystem> RemoteParameterSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
    auto system = std::make_shared<RemoteParameterSystem>();
    if (auto parameters = std::dynamic_pointer_cast<RemoteSystemParameters>(record)) {
        system->parameters_ = *parameters;
    }
    RemoteConfigSystem::RemoteConfigProviderType = system->parameters_.RemoteProviderTypeName;
    return system;
}

void RemoteParameterSystem::Initialize(const RemoteConfFactory& factory,
                                       std::shared_ptr<const RemoteTargetTable> table,
                                       const SystemParameterDictionary& args) {
    provider_ = factory.CreateRemoteProvider(parameters_.RemoteProviderTypeName);
    table_ = std::move(table);
    for (int id : parameters_.parameterObjectsToUpdate) {
        if (!args.Contains(id) || !args.At(id)) {
            throw ArgumentException("[RemoteParameterSystem] no settings record with id " +
                                        std::to_string(id),
                                    "RemoteSystemParameters.parameterObjectsToUpdate");
        }
        // Passing false leaves the writing to the loop below, which also covers records registered
        // earlier. An id listed twice, such as 7 and 7, throws on its second turn because the name
        // "7" is taken.
        RegisterParameterObjectForRemoteValueUpdate(args.At(id), std::to_string(id), false);
    }
    for (const auto& [name, record] : remotelyOverridenSettings_) {
        UpdateTarget(name, *record);
    }
}

void RemoteParameterSystem::RegisterParameterObjectForRemoteValueUpdate(
    std::shared_ptr<ISystemParameters> dataHolder, const std::string& name, bool willUpdate) {
    if (!dataHolder) {
        throw ArgumentNullException("[RemoteParameterSystem] no record to register", "dataHolder");
    }
    if (remotelyOverridenSettings_.contains(name)) {
        throw ArgumentException("[RemoteParameterSystem] a record is already registered as \"" +
                                    name + "\"",
                                "name");
    }
    // The parameter is empty after the move, so the update below has to use the stored pointer.
    auto& stored = remotelyOverridenSettings_[name] = std::move(dataHolder);
    if (willUpdate) {
        UpdateTarget(name, *stored);
    }
}

void RemoteParameterSystem::UpdateTarget(const std::string& name, ISystemParameters& record) {
    // Without a provider and table there is nothing to apply yet; Initialize catches up later.
    if (!provider_ || !table_) {
        return;
    }
    table_->Apply(record, *provider_, name, parameters_.IsDebugging, outcomes_);
}

}  // namespace korvel::Commons::RemoteConfig
