// The one remote-configuration provider: it asks the remote-configuration
// service to fetch, gives up after its time-out ("Remote_Timeout") and then
// answers from whatever the service holds. A late answer is still taken and
// reported once more.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "commons/remoteconfig/IRemoteConfigProvider.h"
#include "commons/remoteconfig/RemoteConfigService.h"

namespace korvel::Commons::RemoteConfig {

class TovikRemoteConfig final : public IRemoteConfigProvider {
public:
    static constexpr const char* FullTypeName =
        "korvel.commons.remoteconfig.RemoteSystem.Providers.TovikRemoteConfig";
    static constexpr const char* TimeoutId = "Remote_Timeout";
    static constexpr float TimeoutSeconds = 20.0f;

    explicit TovikRemoteConfig(std::shared_ptr<RemoteConfigService> service)
        : service_(std::move(service)) {}
    ~TovikRemoteConfig() override;
    TovikRemoteConfig(const TovikRemoteConfig&) = delete;
    TovikRemoteConfig& operator=(const TovikRemoteConfig&) = delete;

    // Starts the fetch and follows it from the registry's frame event.
    void Init() override;
    engine::Event<>& OnDone() override { return onDone_; }

    bool GetBool(const std::string& key, bool defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const override;
    bool HasKey(const std::string& key) const override;
    std::vector<std::string> GetKeys() const override;
    std::string GetJson(const std::string& key, const std::string& defaultValue) const override;

    // One frame of the fetch; called from the frame event.
    void UpdateFrame(float deltaSeconds);
    [[nodiscard]] bool IsFetching() const { return subscription_.has_value(); }

private:
    void OnRemoteTimeout(const std::string& id);

    std::shared_ptr<RemoteConfigService> service_;
    engine::Event<> onDone_;
    std::optional<engine::EventToken> subscription_;
    float remaining_ = TimeoutSeconds;
    bool timedOut_ = false;
};

}  // namespace korvel::Commons::RemoteConfig
