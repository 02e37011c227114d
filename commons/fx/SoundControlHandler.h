// The player's sound and music switches: the audio system's two mutes,
// kept in the save store as bools (true = muted) under their keys (1088
// and 1089 by default) and restored when the handler starts. The settings
// system holds the same handler.
#pragma once

#include <cstdint>

#include "commons/fx/SoundHandlerBase.h"

namespace korvel::Commons::Fx {

class SoundControlHandler final : public SoundHandlerBase {
public:
    std::int32_t soundEffectMuteStateId = 1088;
    std::int32_t bgmMuteStateId = 1089;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("soundEffectMuteStateId", soundEffectMuteStateId);
        v("bgmMuteStateId", bgmMuteStateId);
    }

    void UseStore(Persistence& store) override { store_ = &store; }
    void Initialize(std::shared_ptr<Audio::AudioSystem> system,
                    std::weak_ptr<IFxEventLinkerSystem> linker) override;

    // The audio system's mutes; before the handler has started, the
    // running audio system's, else the stored flags.
    [[nodiscard]] bool GetSfxMuteState() const;
    [[nodiscard]] bool GetBgmMuteState() const;
    // Flip the mute, store the new state and save the store.
    void ToggleSfxState();
    void ToggleBgmState();
    void SetPersistanceId(int sfxPersistenceId, int bgmPersistenceId);
    [[nodiscard]] bool IsReady() const { return isReady_; }

private:
    bool StoredFlag(std::int32_t key) const;

    // The store outlives every system of the run.
    Persistence* store_ = nullptr;
    bool isReady_ = false;
};

}  // namespace korvel::Commons::Fx
