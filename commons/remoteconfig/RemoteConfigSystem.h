// The remote-configuration service wrapper of the support registry: it
// starts a provider and reports done when the provider has its values or
// gave up.
#pragma once

#include <memory>
#include <string>

#include "commons/remoteconfig/IRemoteConfigProvider.h"
#include "commons/remoteconfig/RemoteConfFactory.h"
#include "commons/support/ISupportSystem.h"

namespace korvel::Commons::RemoteConfig {

class RemoteConfigSystem final : public Support::ISupportSystem {
public:
    static constexpr const char* FullTypeName =
        "korvel.commons.remoteconfig.RemoteSystem.RemoteConfigSystem";
    // Set by the remote parameters from their settings before the registry
    // starts this wrapper.
    static inline std::string RemoteConfigProviderType =
        "korvel.commons.remoteconfig.RemoteSystem.Providers.TovikRemoteConfig";

    explicit RemoteConfigSystem(std::shared_ptr<RemoteConfFactory> factory)
        : factory_(std::move(factory)) {}
    RemoteConfigSystem(const RemoteConfigSystem&) = delete;
    RemoteConfigSystem& operator=(const RemoteConfigSystem&) = delete;

    // Takes the source of the values when it is a RemoteConfigSourceParameters.
    void SetParameters(const std::shared_ptr<ISystemParameters>& parameterHolder) override;
    void Init(OnDone onDone) override;

    [[nodiscard]] const std::shared_ptr<IRemoteConfigProvider>& Provider() const {
        return provider_;
    }
    [[nodiscard]] const std::shared_ptr<RemoteConfFactory>& Factory() const { return factory_; }

private:
    void OnRemoteConfigIsReady();

    std::shared_ptr<RemoteConfFactory> factory_;
    OnDone onDone_;
    std::shared_ptr<IRemoteConfigProvider> provider_;
    engine::EventToken doneToken_ = 0;
};

}  // namespace korvel::Commons::RemoteConfig
