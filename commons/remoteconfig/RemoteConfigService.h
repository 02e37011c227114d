// The remote-configuration service as the desktop has it: a JSON object of
// key/value pairs read from a local file and, when an HTTPS address is
// configured, fetched over the network with a time-out. The shipped settings
// stay in force for every key it does not hold. Every provider built over one
// service sees the same values.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/IHttpService.h"

namespace korvel::Commons::RemoteConfig {

class RemoteConfigService {
public:
    explicit RemoteConfigService(std::shared_ptr<engine::IHttpService> http)
        : http_(std::move(http)) {}
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    // Where the values come from; empty texts mean none. A URL that is not
    // https:// is refused with a log line.
    void Configure(std::string valuesFile, std::string url, double timeoutSeconds);

    // Reads the local file at once and starts the network fetch. A file that
    // is missing, malformed or not an object is logged and leaves the values
    // as they were.
    void StartFetch();
    // True once no fetch is running (done, failed, refused or never started).
    [[nodiscard]] bool Poll();

    // Replaces the values by a JSON object's members; anything else is
    // refused with a log line naming source. Returns whether it was taken.
    bool Merge(const std::string& jsonText, const std::string& source);

    [[nodiscard]] const nlohmann::json* Find(const std::string& key) const;
    [[nodiscard]] const nlohmann::json& Values() const { return values_; }

private:
    std::shared_ptr<engine::IHttpService> http_;
    std::string valuesFile_;
    std::string url_;
    double timeoutSeconds_ = 20.0;
    std::shared_ptr<engine::IHttpRequest> request_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace korvel::Commons::RemoteConfig
