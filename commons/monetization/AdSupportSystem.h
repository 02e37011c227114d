// Stand-in for the ad-mediation service wrapper: no ad network on the desktop yet. It keeps the
// game's audio system, which the ad system mutes around a video ad.
#pragma once

#include <memory>

#include "commons/audio/IAudioSystem.h"
#include "commons/support/ISupportSystem.h"
namespace korvel::Commons::Monetization {

class AdSupportSystem final : public korvel::Commons::Support::ISupportSystem {
public:
    static constexpr const char* FullTypeName = "korvel.Commons.Monetization.AdSupportSystem";

    AdSupportSystem() = default;
    AdSupportSystem(const AdSupportSystem&) = delete;
    AdSupportSystem& operator=(const AdSupportSystem&) = delete;

    // Takes no settings record.
    void SetParameters(const std::shared_ptr<korvel::Commons::ISystemParameters>&) override {}
    // Ready at once: there is nothing to wait for on this machine.
    void Init(OnDone onDone) override {
        if (onDone) {
            onDone(*this);
        }
    }

    void SetAudioSystem(std::shared_ptr<korvel::Commons::Audio::IAudioSystem> audioSystem) {
        audioSystem_ = std::move(audioSystem);
    }

private:
    std::shared_ptr<korvel::Commons::Audio::IAudioSystem> audioSystem_;
};

}  // namespace korvel::Commons::Monetization
