// Reachability on a desktop: the machine is assumed to have a route unless
// the player starts the game offline; requests that cannot reach their
// server fail on their own within their time-out.
#pragma once

#include "engine/services/IReachabilityService.h"

namespace engine {

class DesktopReachabilityService final : public IReachabilityService {
public:
    explicit DesktopReachabilityService(bool reachable = true) : reachable_(reachable) {}
    DesktopReachabilityService(const DesktopReachabilityService&) = delete;
    DesktopReachabilityService& operator=(const DesktopReachabilityService&) = delete;

    bool IsNetworkReachable() const override { return reachable_; }
    void SetReachable(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_;
};

}  // namespace engine
