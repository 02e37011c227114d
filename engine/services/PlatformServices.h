// The outside services the game starts with, as one bundle handed to the
// composition root. The desktop bundle uses the real HTTP client, the
// system clock and an always-reachable network unless told it is offline.
#pragma once

#include <memory>

#include "engine/services/IAdMediationService.h"
#include "engine/services/IAdvertisingIdService.h"
#include "engine/services/IDeviceClock.h"
#include "engine/services/IForcedCrashService.h"
#include "engine/services/IHttpService.h"
#include "engine/services/ILocalNotificationService.h"
#include "engine/services/IPingService.h"
#include "engine/services/IReachabilityService.h"

namespace engine {

struct PlatformServices {
    std::shared_ptr<IHttpService> http;
    std::shared_ptr<IReachabilityService> reachability;
    std::shared_ptr<IDeviceClock> deviceClock;
    std::shared_ptr<IAdvertisingIdService> advertisingId;
    // Desktop notifications in a window run, the recording stand-in in a batch run.
    std::shared_ptr<ILocalNotificationService> notifications;
    std::shared_ptr<IPingService> ping;
    // On a desktop, the house-ad stand-in (DesktopAdMediationService).
    std::shared_ptr<IAdMediationService> adMediation;
    // The developer menu's forced crashes (null: the menu's crash buttons only log).
    std::shared_ptr<IForcedCrashService> forcedCrashes;

    // offline: report no network, so nothing waits on a request.
    static PlatformServices Desktop(bool offline = false);
};

}  // namespace engine
