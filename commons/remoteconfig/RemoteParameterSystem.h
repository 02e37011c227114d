// The remote parameters: settings records registered here get the remote
// values of their bound fields, once, when they are applied. Records are
// changed in place, so a system that reads its settings after that moment
// sees the remote values.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/SystemParameters/SystemParameterDictionary.h"
#include "commons/remoteconfig/IRemoteConfigProvider.h"
#include "commons/remoteconfig/RemoteConfFactory.h"
#include "commons/remoteconfig/RemoteSystemParameters.h"
#include "commons/remoteconfig/RemoteTargetTable.h"

namespace korvel::Commons::RemoteConfig {

class RemoteParameterSystem final {
public:
    // Publishes the provider type for the service wrapper. Any record other
    // than a RemoteSystemParameters leaves the defaults in force.
    static std::shared_ptr<RemoteParameterSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record);
    RemoteParameterSystem() = default;
    RemoteParameterSystem(const RemoteParameterSystem&) = delete;
    RemoteParameterSystem& operator=(const RemoteParameterSystem&) = delete;

    // Builds its own provider, registers the records of the settings list
    // (taken from args by id, under the id's text) and applies the values to
    // every registered record. An id args lacks throws ArgumentException
    // naming the list.
    void Initialize(const RemoteConfFactory& factory, std::shared_ptr<const RemoteTargetTable> table,
                    const SystemParameterDictionary& args);
    // Adds a record under a new name (a repeated name throws); with
    // willUpdate the values are applied to it at once.
    void RegisterParameterObjectForRemoteValueUpdate(std::shared_ptr<ISystemParameters> dataHolder,
                                                     const std::string& name, bool willUpdate);

    // What the last applications did, field by field.
    [[nodiscard]] const std::vector<RemoteFieldOutcome>& Outcomes() const { return outcomes_; }
    [[nodiscard]] const std::shared_ptr<IRemoteConfigProvider>& Provider() const {
        return provider_;
    }

private:
    void UpdateTarget(const std::string& name, ISystemParameters& record);

    std::map<std::string, std::shared_ptr<ISystemParameters>> remotelyOverridenSettings_;
    std::shared_ptr<IRemoteConfigProvider> provider_;
    std::shared_ptr<const RemoteTargetTable> table_;
    RemoteSystemParameters parameters_;
    std::vector<RemoteFieldOutcome> outcomes_;
};

}  // namespace korvel::Commons::RemoteConfig
