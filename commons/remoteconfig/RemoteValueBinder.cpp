// Log lines of the remote value binder.
#include "commons/remoteconfig/RemoteTarget.h"

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::RemoteConfig {

// Reports what happens to remote values: a refusal is logged as an error and kept as an outcome
// with its reason, while Log passes debug lines on. Refuse never touches the field; restoring an
// overwritten value is the caller's part.
void RemoteValueBinder::Refuse(const std::string& key, const std::string& fieldName,
                               const std::string& why) {
    Utility::Debug::DebugWrapper::LogError("[RemoteParameterSystem] remote key \"" + key +
                                           "\", field " + fieldName + ": " + why +
                                           "; shipped value kept");
    outcomes_.push_back({key, fieldName, false, why});
}

void RemoteValueBinder::Log(const std::string& line) {
    Utility::Debug::DebugWrapper::Log(line);
}

}  // namespace korvel::Commons::RemoteConfig
