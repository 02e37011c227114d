// Reading and switching the player's switches.
#include "game/Infrastructure/Settings/SettingSystem.h"

#include <stdexcept>

namespace korvel::Plovets::Infrastructure {

// Serves the sound, music and haptic switches from two sources. With a linked handler, sound and
// music are read from its mute states and the record only mirrors them; without one, the record
// holds all three. Create must run before the getters and toggles, since it fills the record they
// dereference.
std::shared_ptr<SettingSystem> SettingSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
    korvel::Commons::Persistence& store) {
    auto system = std::make_shared<SettingSystem>(store);
    if (record) {
        // The cast yields null for a record of another kind, which separates a wrong record from
        // an absent one.
        system->parameters_ = std::dynamic_pointer_cast<SettingSystemParameters>(record);
        if (!system->parameters_) {
            throw std::invalid_argument(
                "[SettingSystem] The settings record must be SettingSystemParameters");
        }
    }
    store.RegisterRecord<SettingsPersistenceData>();
    auto defaults = std::make_shared<SettingsPersistenceData>();
    // The handler stores mutes while the record stores "on", hence the negation: a muted handler
    // gives isSoundOn = false.
    if (auto* handler = system->Handler()) {
        defaults->isSoundOn = !handler->GetSfxMuteState();
        defaults->isMusicOn = !handler->GetBgmMuteState();
    }
    defaults->isHapticOn = true;
    // A record of another kind is set aside (the file is kept) and the defaults used.
    system->settingsPersistence_ = store.GetCheckedData(SettingsPersistenceData::Key, defaults);
    // Guarantees a non-null record, which the other methods rely on without checking.
    if (!system->settingsPersistence_) {
        system->settingsPersistence_ = defaults;
        store.SetData(SettingsPersistenceData::Key, defaults);
    }
    return system;
}

korvel::Commons::Fx::SoundControlHandler* SettingSystem::Handler() const {
    return parameters_ ? parameters_->SoundControlHandler.get() : nullptr;
}

bool SettingSystem::GetSettingState(SettingType type) const {
    auto* handler = Handler();
    switch (type) {
        case SettingType::Sound:
            // The live handler wins over the saved field, so a mute changed elsewhere still shows
            // here.
            return handler != nullptr ? !handler->GetSfxMuteState()
                                      : settingsPersistence_->isSoundOn;
        case SettingType::Music:
            return handler != nullptr ? !handler->GetBgmMuteState()
                                      : settingsPersistence_->isMusicOn;
        case SettingType::Haptic:
            return settingsPersistence_->isHapticOn;
    }
    // Reached only by a value outside the enumeration, for instance one cast from an integer.
    return false;
}

void SettingSystem::ToggleSettingState(SettingType type) {
    auto* handler = Handler();
    switch (type) {
        case SettingType::Haptic:
            settingsPersistence_->isHapticOn = !settingsPersistence_->isHapticOn;
            break;
        case SettingType::Music:
            if (handler != nullptr) {
                handler->ToggleBgmState();
                // Read back from the handler after the toggle instead of flipping the field, so
                // the mirror cannot drift from the real state.
                settingsPersistence_->isMusicOn = !handler->GetBgmMuteState();
            } else {
                settingsPersistence_->isMusicOn = !settingsPersistence_->isMusicOn;
            }
            break;
        case SettingType::Sound:
            if (handler != nullptr) {
                handler->ToggleSfxState();
                settingsPersistence_->isSoundOn = !handler->GetSfxMuteState();
            } else {
                settingsPersistence_->isSoundOn = !settingsPersistence_->isSoundOn;
            }
            break;
        default:
            // An unknown value changes nothing, so the store is not touched.
            return;
    }
    // Hands the record to the store without asking for a file write here.
    store_.SetData(SettingsPersistenceData::Key, settingsPersistence_);
}

}  // namespace korvel::Plovets::Infrastructure
