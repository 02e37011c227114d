// Fetching, fall-back and reading of the trusted clock.
#include "commons/support/RealTimeSupportSystem.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/support/SupportSystem.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::Support {

using engine::DateTime;
using Utility::Debug::DebugWrapper;

// Keeps time as a base moment plus the steady seconds passed since it was taken. SetParameters
// builds the request addresses, Init sends the requests and subscribes to the frame event, and
// OnUpdateFrame polls them until one is readable or the fall-back applies. Each way of ending
// takes the base before it reports ready, so the callback can already read the clock.
// SetParameters must come before Init, or there is nothing to ask and the first frame falls back
// to the device clock.
RealTimeSupportSystem::RealTimeSupportSystem(
    std::shared_ptr<engine::IHttpService> http,
    std::shared_ptr<const engine::IReachabilityService> reachability,
    std::shared_ptr<const engine::IDeviceClock> deviceClock)
    : http_(std::move(http)),
      reachability_(std::move(reachability)),
      deviceClock_(std::move(deviceClock)) {
    if (!http_ || !reachability_ || !deviceClock_) {
        throw std::invalid_argument("[RealTimeSupportSystem] needs HTTP, reachability and clock");
    }
}

// The frame handler holds a plain this pointer, so it must not outlive the object.
RealTimeSupportSystem::~RealTimeSupportSystem() {
    Unsubscribe();
}

void RealTimeSupportSystem::SetParameters(
    const std::shared_ptr<ISystemParameters>& parameterHolder) {
    // The cast gives null both for a null record and for one of another type, so one test refuses
    // both.
    auto parameters = std::dynamic_pointer_cast<RealTimeSupportParameters>(parameterHolder);
    if (!parameters) {
        throw ArgumentException("[RealTimeSupportSystem] expects RealTimeSupportParameters",
                                "parameterHolder");
    }
    // Hosts, paths and property names are matched by index, so the lists must have equal length.
    if (parameters->TimeServiceHosts.size() != EndPointPaths.size()) {
        throw ArgumentOutOfRangeException(
            "[Settings] SupportSystemParameters.json: field 'Parameters.TimeServiceHosts' of the "
            "RealTimeSupportSystem entry must list exactly " +
                std::to_string(EndPointPaths.size()) + " hosts, not " +
                std::to_string(parameters->TimeServiceHosts.size()),
            "RealTimeSupportParameters.TimeServiceHosts");
    }
    timeAPIEndPoints.clear();
    for (std::size_t i = 0; i < EndPointPaths.size(); ++i) {
        const auto& host = parameters->TimeServiceHosts[i];
        // An omitted host still takes a slot. If the first is empty, the second address stays at
        // index 1 and is read with "currentLocalTime".
        timeAPIEndPoints.push_back(host.empty() ? std::string()
                                                : "https://" + host + EndPointPaths[i]);
    }
}

void RealTimeSupportSystem::Init(OnDone done) {
    onDone = std::move(done);
    // Offline the callback runs inside Init, and no frame subscription is made.
    if (!reachability_->IsNetworkReachable()) {
        TakeBase(deviceClock_->UtcNow(), false);
        ReportReady();
        return;
    }
    for (std::size_t i = 0; i < timeAPIEndPoints.size(); ++i) {
        if (!timeAPIEndPoints[i].empty()) {
            // Each request carries its property name, because erasing finished requests shifts the
            // indexes.
            webRequests.push_back(
                {http_->Get(timeAPIEndPoints[i], TIME_OUT_SPAN), parseStrings[i]});
        }
    }
    elapsedSinceStart_ = 0.0f;
    frameSubscription_ =
        SupportSystem::OnUpdateFrame.SubscribeScoped([this](float dt) { OnUpdateFrame(dt); });
}

void RealTimeSupportSystem::OnUpdateFrame(float deltaTime) {
    elapsedSinceStart_ += deltaTime;
    // True when no host was given, or on the frame after the last request was dropped as failed or
    // unreadable.
    if (webRequests.empty()) {
        HandleFailedState();
        return;
    }
    // Handles at most one finished request per frame. If both are done, the earlier in the list is
    // tried first and the other waits for the next frame if that one is unreadable.
    for (std::size_t i = 0; i < webRequests.size(); ++i) {
        const auto& pending = webRequests[i];
        if (!pending.request->IsDone()) {
            continue;
        }
        if (pending.request->Succeeded()) {
            // Copies are needed because success clears webRequests through ReportReady, which
            // would leave references into the entry dangling.
            const std::string parse = pending.parse;
            const std::string response = pending.request->Text();
            if (HandleSuccessState(response, parse)) {
                return;
            }
        } else {
            DebugWrapper::Log("[RealTimeSupportSystem] Time request failed: " +
                              pending.request->Error());
        }
        webRequests.erase(webRequests.begin() + static_cast<std::ptrdiff_t>(i));
        // Must leave the loop here, since the erase invalidated the pending reference.
        return;
    }
    // Reached only when no request finished this frame, so an answer arriving on the last frame
    // still wins over the time-out.
    if (elapsedSinceStart_ > TIME_OUT_SPAN) {
        HandleFailedState();
    }
}

bool RealTimeSupportSystem::HandleSuccessState(const std::string& response,
                                               const std::string& parse) {
    auto parsed = ParseStringToDateTime(response, parse);
    if (!parsed) {
        // Stay subscribed: the other service or the fall-back still has to
        // report, or the launch would wait for ever.
        std::string text = response;
        // Parses again just to shorten the log: the property's value is shown if present,
        // otherwise the whole response.
        try {
            auto json = nlohmann::json::parse(response);
            if (json.is_object() && json.contains(parse)) {
                const auto& value = json[parse];
                text = value.is_string() ? value.get<std::string>() : value.dump();
            }
        } catch (const nlohmann::json::exception&) {
        }
        DebugWrapper::LogError("Failed to parse DateTime from the response " + text);
        return false;
    }
    // Must come before the report empties webRequests. A later frame would find that list empty
    // and replace the web time with the device clock, since reported_ guards only the callback.
    Unsubscribe();
    TakeBase(*parsed, true);
    ReportReady();
    return true;
}

void RealTimeSupportSystem::HandleFailedState() {
    Unsubscribe();
    TakeBase(deviceClock_->UtcNow(), false);
    ReportReady();
}

std::optional<DateTime> RealTimeSupportSystem::ParseStringToDateTime(
    const std::string& jsonResponse, const std::string& parse) {
    try {
        const auto json = nlohmann::json::parse(jsonResponse);
        // A bare number or an array is valid JSON but has no named properties to look up.
        if (!json.is_object()) {
            return std::nullopt;
        }
        auto found = json.find(parse);
        if (found == json.end() || !found->is_string()) {
            return std::nullopt;
        }
        return DateTime::ParseIsoUtc(found->get<std::string>());
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void RealTimeSupportSystem::TakeBase(DateTime utc, bool fromWeb) {
    fetchedTime = utc.WithKind(engine::DateTimeKind::Utc);
    // Read together with the base so both describe the same moment; any delay between them would
    // become a lasting error in UTCNow.
    steadyAtFetch_ = deviceClock_->SteadySeconds();
    hasBase_ = true;
    usesWebTime_ = fromWeb;
}

void RealTimeSupportSystem::Unsubscribe() {
    frameSubscription_.Reset();
}

void RealTimeSupportSystem::ReportReady() {
    if (reported_) {
        return;
    }
    reported_ = true;
    // Releases this object's hold on requests still waiting, as their answers are no longer
    // wanted.
    webRequests.clear();
    if (onDone) {
        // Moved out and cleared before the call, so the callback runs once and what it captured is
        // freed afterwards.
        auto done = std::move(onDone);
        onDone = nullptr;
        done(*this);
    }
}

DateTime RealTimeSupportSystem::UTCNow() const {
    if (!hasBase_) {
        // Read before the fetch ended: the device clock is all there is.
        return deviceClock_->UtcNow();
    }
    // A base of 12:00:00 taken at steady second 40 reads 12:01:00 at steady second 100, whatever
    // the device's date was set to meanwhile.
    return fetchedTime.AddSeconds(deviceClock_->SteadySeconds() - steadyAtFetch_);
}

DateTime RealTimeSupportSystem::UTCToday() const {
    return UTCNow().Date();
}

DateTime RealTimeSupportSystem::LocalNow() const {
    return deviceClock_->ToLocal(UTCNow());
}

DateTime RealTimeSupportSystem::LocalToday() const {
    // The day is cut after the zone conversion. At 23:30 UTC in a zone two hours ahead it is 01:30
    // the next day, so this date is one later than UTCToday.
    return LocalNow().Date();
}

}  // namespace korvel::Commons::Support
