// Pings on a desktop: raw ICMP needs privileges a game does not have, so a ping answers at once
// while the reachability service reports a route, and never otherwise (the caller's time-out
// then ends the check).
#pragma once

#include <memory>

#include "engine/services/IPingService.h"
#include "engine/services/IReachabilityService.h"

namespace engine {

class ReachabilityPingService final : public IPingService {
public:
    explicit ReachabilityPingService(std::shared_ptr<const IReachabilityService> reachability)
        : reachability_(std::move(reachability)) {}

    std::shared_ptr<IPing> StartPing(const std::string&) override {
        return std::make_shared<Ping>(reachability_ && reachability_->IsNetworkReachable());
    }

private:
    class Ping final : public IPing {
    public:
        explicit Ping(bool done) : done_(done) {}
        bool IsDone() const override { return done_; }

    private:
        bool done_;
    };

    std::shared_ptr<const IReachabilityService> reachability_;
};

}  // namespace engine
