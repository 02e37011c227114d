// The product-analytics provider over its event file.
#include "commons/analytics/Providers/AmplitudeSupportSystem.h"

#include "commons/analytics/AnalyticsTools.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::Analytics::Providers {

using Utility::Debug::DebugWrapper;

// Appends events of class 0 to an event file, with their parameters as a JSON object.
// SetParameters belongs before Init, which reads IsDebugging once; a null record or one of another
// type leaves the current record in place, so parameters_ stays non-null. Init opens the file,
// sets started_ and calls onDone before it returns. LogEvent does not look at started_.
void AmplitudeSupportSystem::SetParameters(
    const std::shared_ptr<ISystemParameters>& parameterHolder) {
    if (auto parameters = std::dynamic_pointer_cast<AmplitudeSupportParameters>(parameterHolder)) {
        parameters_ = std::move(parameters);
    }
}

void AmplitudeSupportSystem::Init(OnDone onDone) {
    // Comes before the debug message because Path() is empty until the file's place is fixed.
    client_.Open();
    if (parameters_->IsDebugging) {
        DebugWrapper::Log("[AmplitudeProvider] session events on, events go to " +
                          client_.Path().string());
    }
    (void)CheckATT();
    started_ = true;
    if (onDone) {
        onDone(*this);
    }
}

bool AmplitudeSupportSystem::CheckATT() const {
    DebugWrapper::LogWarning("[AmplitudeProvider] CheckATT: Incompatible platform.");
    return true;
}

void AmplitudeSupportSystem::LogEvent(const std::string& eventID, std::uint16_t eventClass) {
    if (eventClass != EventClass) {
        return;
    }
    client_.Append(eventID, eventClass, nullptr);
}

void AmplitudeSupportSystem::LogEvent(const std::string& eventID, std::uint16_t eventClass,
                                      const std::vector<AnalyticsParameter>& parameters) {
    if (eventClass != EventClass) {
        return;
    }
    // A repeated id throws here, before Append, so such an event leaves no partial line in the
    // file.
    const auto properties = AnalyticsTools::ToObjectDict(parameters);
    client_.Append(eventID, eventClass, &properties);
}

}  // namespace korvel::Commons::Analytics::Providers
