// The player's sound, music and haptic switches. Sound and music are the
// sound-control handler's mutes (which it keeps under their own save keys
// and saves when switched); the haptic switch lives in the settings record
// under save key 9 and reaches the file with the store's next save.
#pragma once

#include <memory>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Infrastructure/Settings/ISettingsHolder.h"
#include "game/Infrastructure/Settings/SettingSystemParameters.h"
#include "game/Infrastructure/Settings/SettingsPersistenceData.h"

namespace korvel::Plovets::Infrastructure {

class SettingSystem final : public ISettingsHolder {
public:
    // The record must be a SettingSystemParameters (else
    // std::invalid_argument); a null record keeps every switch in the record
    // alone. Loads the switches record, storing the current states when absent.
    static std::shared_ptr<SettingSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
        korvel::Commons::Persistence& store);
    explicit SettingSystem(korvel::Commons::Persistence& store) : store_(store) {}
    SettingSystem(const SettingSystem&) = delete;
    SettingSystem& operator=(const SettingSystem&) = delete;

    bool GetSettingState(SettingType type) const override;
    void ToggleSettingState(SettingType type);

    const std::shared_ptr<SettingSystemParameters>& Parameters() const { return parameters_; }

private:
    korvel::Commons::Fx::SoundControlHandler* Handler() const;

    korvel::Commons::Persistence& store_;
    std::shared_ptr<SettingSystemParameters> parameters_;
    std::shared_ptr<SettingsPersistenceData> settingsPersistence_;
};

}  // namespace korvel::Plovets::Infrastructure
