// Table entry of the app-tracking authorisation service.
#include "commons/att/AppTrackingConsentSupport.h"

#include "commons/att/AppTrackingConsentSupportSystem.h"
#include "commons/support/SupportRecordReader.h"

namespace korvel::Commons::Support::Att::iOSATT {

// Adds one table entry with a lambda that makes a new instance per call and a reader for the
// settings record, without which the service's Init throws.
void AppTrackingConsentSupport::Register(SupportSystemFactory& factory) {
    factory.Register(
        AppTrackingConsentSupportSystem::FullTypeName, "",
        [] { return std::make_shared<AppTrackingConsentSupportSystem>(); },
        SupportRecordReader<AppTrackingConsentSupportSystemParameters>());
}

}  // namespace korvel::Commons::Support::Att::iOSATT
