// Table entry of the attribution wrapper.
#include "commons/monetization/Attribution/AttributionSupport.h"

#include "commons/gdpr/GdprConsentSupportSystem.h"
#include "commons/monetization/Attribution/AttributionSupportSystem.h"
#include "commons/monetization/Attribution/DesktopAttributionSdk.h"
#include "commons/support/SupportRecordReader.h"

namespace korvel::Commons::Monetization::Attribution {

// Tells the factory how to build the attribution wrapper under its full type name and how to read
// its settings record. The wrapper gets two functions rather than finished values, and calls them
// in its Init, once the settings are known.
void AttributionSupport::Register(Support::SupportSystemFactory& factory) {
    factory.Register(
        AttributionSupportSystem::FullTypeName, "",
        [] {
            return std::make_shared<AttributionSupportSystem>(
                [](const std::string& name) -> std::unique_ptr<IAttributionSdk> {
                    if (name == DesktopAttributionSdk::TemplateName) {
                        return std::make_unique<DesktopAttributionSdk>();
                    }
                    // Null for an unknown template makes the wrapper's Init throw.
                    return nullptr;
                },
                [] {
                    // Evaluated when the wrapper asks, not at registration, so it reflects the
                    // consent at that moment.
                    return Gdpr::GdprConsentSupportSystem::GdprConsent().IsConsentGivenForAnalytics;
                });
        },
        Support::SupportRecordReader<AttributionSystemParameters>());
}

}  // namespace korvel::Commons::Monetization::Attribution
