// Start-up of the remote-configuration provider.
#include "commons/remoteconfig/RemoteConfigSystem.h"

#include "commons/remoteconfig/RemoteConfigSourceParameters.h"

namespace korvel::Commons::RemoteConfig {

void RemoteConfigSystem::SetParameters(const std::shared_ptr<ISystemParameters>& parameterHolder) {
    if (auto source = std::dynamic_pointer_cast<RemoteConfigSourceParameters>(parameterHolder)) {
        factory_->Service()->Configure(source->ValuesFile, source->Url, source->TimeoutSeconds);
    }
}

void RemoteConfigSystem::Init(OnDone onDone) {
    onDone_ = std::move(onDone);
    provider_ = factory_->CreateRemoteProvider(RemoteConfigProviderType);
    doneToken_ = provider_->OnDone().Subscribe([this] { OnRemoteConfigIsReady(); });
    provider_->Init();
}

void RemoteConfigSystem::OnRemoteConfigIsReady() {
    // The registry ignores a second report (a late answer after the time-out).
    if (onDone_) {
        onDone_(*this);
    }
}

}  // namespace korvel::Commons::RemoteConfig
