// Starting the attribution SDK and sending its events.
#include "commons/monetization/Attribution/AttributionSupportSystem.h"

#include <stdexcept>

#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Debug.h"

namespace korvel::Commons::Monetization::Attribution {

// Resolves event names to tokens and passes events, revenue and push tokens to the SDK chosen by
// the settings. SetParameters has to come before Init, which takes the template name from the
// record. Until Init has succeeded there is no SDK, and whatever is sent is dropped without an
// error.
void AttributionSupportSystem::SetParameters(
    const std::shared_ptr<ISystemParameters>& parameterHolder) {
    if (auto parameters = std::dynamic_pointer_cast<AttributionSystemParameters>(parameterHolder)) {
        parameters_ = std::move(parameters);
        if (!parameters_->atributionEvents.entries.empty()) {
            // The registry is a copy of the record's entries, so later changes to the record do
            // not reach it. It replaces a registry set earlier through UseEventRegistry.
            registry_ = std::make_shared<AttributionEventRegistry>(parameters_->atributionEvents);
        }
    }
}

void AttributionSupportSystem::Init(OnDone onDone) {
    const std::string name = parameters_ ? parameters_->sdkTemplate : std::string();
    sdk_ = sdks_ ? sdks_(name) : nullptr;
    if (!sdk_) {
        throw std::runtime_error("[Attribution] The template '" + name +
                                 "' carries no attribution SDK (settings field sdkTemplate)");
    }
    // A missing consent source counts as no consent. The switch is set before onDone, so events
    // sent from that callback already obey it.
    sdk_->SetEnabled(consent_ && consent_());
    if (onDone) {
        onDone(*this);
    }
}

void AttributionSupportSystem::UseEventRegistry(
    std::shared_ptr<AttributionEventRegistryBase> registry) {
    // Only fills a gap: a registry already in place, from the settings or an earlier call, stays.
    if (!registry_) {
        registry_ = std::move(registry);
    }
}

void AttributionSupportSystem::SendEvent(const std::string& eventName,
                                         const AttributionParameters& callbackParameters,
                                         const AttributionParameters& partnerParameters) {
    // Looked up before the SDK is checked, so a duplicate name throws even when no SDK is running.
    // No registry, an unlisted name and an entry with an empty token all end in the same warning.
    const std::string token = registry_ ? (*registry_)[eventName] : std::string();
    if (token.empty()) {
        engine::Debug::LogWarning("[Attribution] Event " + eventName +
                                  " has no event token, ignoring.");
        return;
    }
    if (parameters_ && parameters_->isDebugging) {
        std::string message = "[Attribution] Sending event: " + eventName;
        for (const auto& [key, value] : callbackParameters) {
            message += "\n" + key + ": " + value;
        }
        // The dashes part the callback parameters above from the partner parameters below, and
        // appear even when both are empty.
        message += "\n---";
        for (const auto& [key, value] : partnerParameters) {
            message += "\n" + key + ": " + value;
        }
        Utility::Debug::DebugWrapper::Log(message);
    }
    if (sdk_) {
        sdk_->TrackEvent({eventName, token, callbackParameters, partnerParameters});
    }
}

void AttributionSupportSystem::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    if (sdk_) {
        sdk_->TrackAdRevenue(revenue);
    }
}

void AttributionSupportSystem::SetPushToken(const std::string& token) {
    if (sdk_) {
        sdk_->SetPushToken(token);
    }
}

}  // namespace korvel::Commons::Monetization::Attribution
