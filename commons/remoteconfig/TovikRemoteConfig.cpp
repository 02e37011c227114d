// Fetch, time-out and typed look-ups of the remote-configuration provider.
#include "commons/remoteconfig/TovikRemoteConfig.h"

#include <limits>

#include "commons/support/SupportSystem.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::RemoteConfig {

using Support::SupportSystem;

// Follows a fetch of the configuration service and answers look-ups from the values that service
// holds. Init starts the fetch and, unless the service is ready at once, subscribes UpdateFrame to
// the frame event, which polls and counts down the time-out. The done event is raised at the
// time-out and again if the answer comes later. The frame handler captures this, so the destructor
// has to unsubscribe it.
TovikRemoteConfig::~TovikRemoteConfig() {
    if (subscription_) {
        SupportSystem::OnUpdateFrame.Unsubscribe(*subscription_);
    }
}

void TovikRemoteConfig::Init() {
    // A running fetch is left alone; after it has finished, Init may start another with a full
    // countdown.
    if (subscription_) {
        return;
    }
    remaining_ = TimeoutSeconds;
    timedOut_ = false;
    service_->StartFetch();
    // Local values only: they are in already.
    if (service_->Poll()) {
        onDone_.Raise();
        return;
    }
    subscription_ =
        SupportSystem::OnUpdateFrame.Subscribe([this](float delta) { UpdateFrame(delta); });
}

void TovikRemoteConfig::UpdateFrame(float deltaSeconds) {
    if (!subscription_) {
        return;
    }
    if (service_->Poll()) {
        // The subscription is cleared before listeners run, so they see IsFetching as false and
        // may call Init again.
        SupportSystem::OnUpdateFrame.Unsubscribe(*subscription_);
        subscription_.reset();
        onDone_.Raise();
        return;
    }
    // Polling goes on after the time-out, but the countdown does not, so one fetch times out at
    // most once. With frames of 0.5 seconds, 20 seconds run out on the 40th.
    if (!timedOut_) {
        remaining_ -= deltaSeconds;
        if (remaining_ <= 0.0f) {
            OnRemoteTimeout(TimeoutId);
        }
    }
}

void TovikRemoteConfig::OnRemoteTimeout(const std::string& id) {
    if (id != TimeoutId) {
        return;
    }
    timedOut_ = true;
    onDone_.Raise();
}

bool TovikRemoteConfig::GetBool(const std::string& key, bool defaultValue) const {
    const auto* value = service_->Find(key);
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

float TovikRemoteConfig::GetFloat(const std::string& key, float defaultValue) const {
    const auto* value = service_->Find(key);
    return value && value->is_number() ? value->get<float>() : defaultValue;
}

int TovikRemoteConfig::GetInt(const std::string& key, int defaultValue) const {
    // Reading the wide value first lets a number such as 3000000000 give the default instead of
    // being cut down to an int.
    std::int64_t wide = GetLong(key, defaultValue);
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(wide);
}

std::string TovikRemoteConfig::GetString(const std::string& key,
                                         const std::string& defaultValue) const {
    const auto* value = service_->Find(key);
    return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

std::int64_t TovikRemoteConfig::GetLong(const std::string& key, std::int64_t defaultValue) const {
    const auto* value = service_->Find(key);
    if (!value) {
        return defaultValue;
    }
    if (value->is_number_integer()) {
        // An unsigned value above the signed maximum would turn negative when converted, so it
        // gives the default.
        if (value->is_number_unsigned() &&
            value->get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return defaultValue;
        }
        return value->get<std::int64_t>();
    }
    // A number held as floating point, such as 5.0, ends here too and is not rounded.
    return defaultValue;
}

bool TovikRemoteConfig::HasKey(const std::string& key) const {
    return service_->Find(key) != nullptr;
}

std::vector<std::string> TovikRemoteConfig::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& item : service_->Values().items()) {
        keys.push_back(item.key());
    }
    return keys;
}

std::string TovikRemoteConfig::GetJson(const std::string& key,
                                       const std::string& defaultValue) const {
    const auto* value = service_->Find(key);
    // The result is JSON text, so a stored string keeps its quotation marks, unlike in GetString.
    return value ? value->dump() : defaultValue;
}

}  // namespace korvel::Commons::RemoteConfig
