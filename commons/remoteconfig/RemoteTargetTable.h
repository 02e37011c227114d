// The closed table of record types whose fields remote values may set.
// A record of a type not listed here is never changed, whatever the remote
// data says: nothing is looked up or built from a name in the data.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/remoteconfig/RemoteTarget.h"

namespace korvel::Commons::RemoteConfig {

class RemoteTargetTable {
public:
    // Applies the values to the record when the table knows its type; false
    // when it does not (the record is then left alone).
    using Applier = std::function<bool(ISystemParameters&, const IRemoteConfigProvider&,
                                       const std::string& registrationName, bool isDebugging,
                                       std::vector<RemoteFieldOutcome>&)>;

    // Binds a record type; select picks the part of the record that carries
    // the bound fields (the record itself by default).
    template <class Record, class Target = Record>
    void Register(std::string recordName, Attributes::RemoteTarget target,
                  Target& (*select)(Record&) = nullptr) {
        appliers_.push_back([recordName = std::move(recordName), target = std::move(target),
                             select](ISystemParameters& holder,
                                     const IRemoteConfigProvider& provider,
                                     const std::string& registrationName, bool isDebugging,
                                     std::vector<RemoteFieldOutcome>& outcomes) {
            auto* record = dynamic_cast<Record*>(&holder);
            if (!record) {
                return false;
            }
            Target* bound = nullptr;
            if constexpr (std::is_same_v<Record, Target>) {
                bound = select ? &select(*record) : record;
            } else {
                bound = &select(*record);
            }
            const std::string prefix = target.id.empty() ? registrationName : target.id;
            // The record's own checks, as a settings file passes them, hold for remote values.
            RemoteValueBinder::Recheck recheck;
            if constexpr (engine::CheckedFieldRecord<Record>) {
                recheck = [record] { return std::as_const(*record).CheckFields(); };
            } else if constexpr (engine::CheckedFieldRecord<Target>) {
                recheck = [bound] { return std::as_const(*bound).CheckFields(); };
            }
            RemoteValueBinder binder(provider, prefix, recordName, target, isDebugging,
                                     std::move(recheck));
            bound->Fields(binder);
            outcomes.insert(outcomes.end(), binder.Outcomes().begin(), binder.Outcomes().end());
            return true;
        });
    }

    bool Apply(ISystemParameters& record, const IRemoteConfigProvider& provider,
               const std::string& registrationName, bool isDebugging,
               std::vector<RemoteFieldOutcome>& outcomes) const {
        for (const auto& applier : appliers_) {
            if (applier(record, provider, registrationName, isDebugging, outcomes)) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<Applier> appliers_;
};

}  // namespace korvel::Commons::RemoteConfig
