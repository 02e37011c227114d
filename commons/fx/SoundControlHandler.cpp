// Restoring and switching the two mutes.
#include "commons/fx/SoundControlHandler.h"

#include "commons/audio/AudioSystem.h"

namespace korvel::Commons::Fx {

// Keeps the audio system's two mutes in step with two flags in the save store. Initialize runs the
// base first, because that sets the audio system the rest depends on, and then applies the stored
// flags. From then on the audio system holds the true state: the getters ask it first, and the
// toggles write its new state back to the store.
void SoundControlHandler::Initialize(std::shared_ptr<Audio::AudioSystem> audioSystem,
                                     std::weak_ptr<IFxEventLinkerSystem> bus) {
    SoundHandlerBase::Initialize(std::move(audioSystem), std::move(bus));
    if (system && store_ != nullptr) {
        // The mute can only be flipped here, not set, so it is flipped just when the two differ:
        // stored true and currently unmuted flips, while equal states are left alone. A key with
        // no flag reads as not muted.
        if (store_->GetCheckedData<bool>(soundEffectMuteStateId, false) != system->IsSfxMuted()) {
            system->SfxStateToggle();
        }
        if (store_->GetCheckedData<bool>(bgmMuteStateId, false) != system->IsBgmMuted()) {
            system->BgmStateToggle();
        }
    }
    isReady_ = true;
}

bool SoundControlHandler::StoredFlag(std::int32_t key) const {
    // Something other than a flag under the key is set aside and reads as "not muted".
    return store_ != nullptr && store_->GetCheckedData<bool>(key, false);
}

bool SoundControlHandler::GetSfxMuteState() const {
    if (system) {
        return system->IsSfxMuted();
    }
    // Reached before Initialize and again after Kill, which drops the handler's own audio system.
    if (auto running = Audio::AudioSystem::Instance()) {
        return running->IsSfxMuted();
    }
    return StoredFlag(soundEffectMuteStateId);
}

bool SoundControlHandler::GetBgmMuteState() const {
    if (system) {
        return system->IsBgmMuted();
    }
    if (auto running = Audio::AudioSystem::Instance()) {
        return running->IsBgmMuted();
    }
    return StoredFlag(bgmMuteStateId);
}

// Without an audio system nothing is flipped and nothing is stored.
void SoundControlHandler::ToggleSfxState() {
    if (!system) {
        return;
    }
    system->SfxStateToggle();
    if (store_ != nullptr) {
        // Read back after the flip, so the store gets the state now in force.
        store_->SetData<bool>(soundEffectMuteStateId, system->IsSfxMuted());
        store_->Save();
    }
}

void SoundControlHandler::ToggleBgmState() {
    if (!system) {
        return;
    }
    system->BgmStateToggle();
    if (store_ != nullptr) {
        store_->SetData<bool>(bgmMuteStateId, system->IsBgmMuted());
        store_->Save();
    }
}

// Flags under the old keys are not moved. Call it before Initialize if the restore is to use the
// new keys.
void SoundControlHandler::SetPersistanceId(int sfxPersistenceId, int bgmPersistenceId) {
    soundEffectMuteStateId = sfxPersistenceId;
    bgmMuteStateId = bgmPersistenceId;
}

}  // namespace korvel::Commons::Fx
