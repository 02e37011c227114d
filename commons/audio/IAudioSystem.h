// The game's audio as other systems hold it: the ad system mutes it around
// a video ad and the effect bus plays through it.
#pragma once

namespace korvel::Commons::Audio {

class IAudioSystem {
public:
    virtual ~IAudioSystem() = default;
    [[nodiscard]] virtual bool IsSfxMuted() const = 0;
    virtual void SetIsSfxMuted(bool muted) = 0;
    [[nodiscard]] virtual bool IsBgmMuted() const = 0;
    virtual void SetIsBgmMuted(bool muted) = 0;
    virtual void ResetSystem() = 0;
    virtual void DeactivateAudioSystem() = 0;
    virtual void ReactivateAudioSystem() = 0;
    virtual void SfxStateToggle() = 0;
    // Mutes when isActive is false.
    virtual void SetSfxState(bool isActive) = 0;
    virtual void BgmStateToggle() = 0;
    virtual void SetBgmState(bool isActive) = 0;
};

}  // namespace korvel::Commons::Audio
