// The desktop service bundle.
#include "engine/services/PlatformServices.h"

#include "engine/services/DesktopAdvertisingIdService.h"
#include "engine/services/DesktopAdMediationService.h"
#include "engine/services/DesktopDeviceClock.h"
#include "engine/services/DesktopForcedCrashService.h"
#include "engine/services/DesktopNotificationService.h"
#include "engine/core/Application.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/services/HttpService.h"
#include "engine/services/ReachabilityPingService.h"

namespace engine {

// Fills the desktop bundle with one concrete service for each pointer and returns it by value.
// Order matters twice: the notifications take the device clock and the ping service takes the
// reachability service, so both of those must be set before they are passed on, and each pair then
// shares one object.
PlatformServices PlatformServices::Desktop(bool offline) {
    PlatformServices services;
    services.http = std::make_shared<HttpService>();
    // The flag is turned round here: offline = true passes false, and the ping service, asking
    // this same object, then gives no answer.
    services.reachability = std::make_shared<DesktopReachabilityService>(!offline);
    services.deviceClock = std::make_shared<DesktopDeviceClock>();
    services.advertisingId = std::make_shared<DesktopAdvertisingIdService>();
    services.notifications =
        DesktopNotificationService::Create(services.deviceClock, Application::isBatchMode());
    services.ping = std::make_shared<ReachabilityPingService>(services.reachability);
    services.adMediation = std::make_shared<DesktopAdMediationService>();
    services.forcedCrashes = std::make_shared<DesktopForcedCrashService>();
    return services;
}

}  // namespace engine
