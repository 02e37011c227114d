// The live-tunable developer values: seeded from their definitions at every start, read by
// gameplay, layout and ads, changed at run time by the developer tools. Every change is
// announced so that listeners re-apply it. Nothing is saved.
#pragma once

#include <map>
#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "engine/core/Event.h"
#include "game/Infrastructure/Developer/DebugSettingSystemParameters.h"

namespace korvel::Plovets::Infrastructure {

class DebugSettingSystem final {
public:
    // Raised by every update with (type, value).
    static inline engine::Event<DebugSettingType, float> OnFloatSettingUpdated;
    static inline engine::Event<DebugSettingType, bool> OnBoolSettingUpdated;

    // A record that is not a DebugSettingSystemParameters defines no value. A type defined
    // twice in one list throws std::invalid_argument naming it.
    static std::shared_ptr<DebugSettingSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record);
    DebugSettingSystem() = default;
    DebugSettingSystem(const DebugSettingSystem&) = delete;
    DebugSettingSystem& operator=(const DebugSettingSystem&) = delete;

    // The current value; a type without a definition throws std::out_of_range naming it.
    [[nodiscard]] float GetCurrentFloatSetting(DebugSettingType type) const;
    [[nodiscard]] bool GetCurrentBoolSetting(DebugSettingType type) const;
    // Stores the value (defining the type if needed) and announces it.
    void UpdateFloatSetting(DebugSettingType type, float value);
    void UpdateBoolSetting(DebugSettingType type, bool value);
    // The first definition of the type, or null.
    [[nodiscard]] const DropdownSettingsHolder* GetFloatSettings(DebugSettingType type) const;
    [[nodiscard]] const ToggleSettingsHolder* GetBoolSettings(DebugSettingType type) const;

private:
    std::shared_ptr<DebugSettingSystemParameters> debugSettings;
    std::map<DebugSettingType, float> dropdownSettingsHolder;
    std::map<DebugSettingType, bool> toggleSettingsHolder;
};

}  // namespace korvel::Plovets::Infrastructure
