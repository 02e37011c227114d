// The trusted clock as a support service. When started it asks two public
// web time services for the UTC time and takes the first answer that can be
// read; offline, when both fail or when none answers within 15 seconds of
// game time, it takes the device clock instead. Either way it reports ready
// exactly once.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/support/IRealTimeProvider.h"
#include "commons/support/ISupportSystem.h"
#include "commons/support/RealTimeSupportParameters.h"
#include "engine/core/Event.h"
#include "engine/services/IDeviceClock.h"
#include "engine/services/IHttpService.h"
#include "engine/services/IReachabilityService.h"

namespace korvel::Commons::Support {

class RealTimeSupportSystem final : public ISupportSystem, public IRealTimeProvider {
public:
    static constexpr const char* FullTypeName = "korvel.Commons.Support.RealTimeSupportSystem";
    static constexpr float TIME_OUT_SPAN = 15.0f;
    static constexpr std::array<const char*, 2> EndPointPaths = {"/api/timezone/etc/UTC/",
                                                                 "/api/TimeZone/zone?timeZone=UTC"};
    static constexpr std::array<const char*, 2> parseStrings = {"datetime", "currentLocalTime"};

    RealTimeSupportSystem(std::shared_ptr<engine::IHttpService> http,
                          std::shared_ptr<const engine::IReachabilityService> reachability,
                          std::shared_ptr<const engine::IDeviceClock> deviceClock);
    ~RealTimeSupportSystem() override;
    RealTimeSupportSystem(const RealTimeSupportSystem&) = delete;
    RealTimeSupportSystem& operator=(const RealTimeSupportSystem&) = delete;

    // Takes the service hosts from a RealTimeSupportParameters; throws for a
    // record of another type or with other than two hosts.
    void SetParameters(const std::shared_ptr<ISystemParameters>& parameterHolder) override;
    void Init(OnDone onDone) override;

    engine::DateTime UTCNow() const override;
    engine::DateTime UTCToday() const override;
    engine::DateTime LocalNow() const override;
    engine::DateTime LocalToday() const override;

    bool IsReady() const { return reported_; }
    // True when the base time came from a web time service.
    bool UsesWebTime() const { return usesWebTime_; }

    // The JSON property's time as UTC, or nothing when it cannot be read.
    static std::optional<engine::DateTime> ParseStringToDateTime(const std::string& jsonResponse,
                                                                 const std::string& parse);

private:
    struct PendingRequest {
        std::shared_ptr<engine::IHttpRequest> request;
        std::string parse;
    };

    void OnUpdateFrame(float deltaTime);
    // Returns false when the answer could not be read.
    bool HandleSuccessState(const std::string& response, const std::string& parse);
    void HandleFailedState();
    void TakeBase(engine::DateTime utc, bool fromWeb);
    void Unsubscribe();
    void ReportReady();

    std::shared_ptr<engine::IHttpService> http_;
    std::shared_ptr<const engine::IReachabilityService> reachability_;
    std::shared_ptr<const engine::IDeviceClock> deviceClock_;
    std::vector<std::string> timeAPIEndPoints;
    std::vector<PendingRequest> webRequests;
    float elapsedSinceStart_ = 0.0f;
    engine::DateTime fetchedTime;
    double steadyAtFetch_ = 0.0;
    bool hasBase_ = false;
    bool usesWebTime_ = false;
    bool reported_ = false;
    OnDone onDone;
    engine::Subscription frameSubscription_;
};

}  // namespace korvel::Commons::Support
