// Settings record of the live-tunable developer values: their definitions and start values.
#pragma once

#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Infrastructure/Developer/DropdownSettingsHolder.h"

namespace korvel::Plovets::Infrastructure {

// Carries the definitions from which DebugSettingSystem::Create seeds its two maps, floats and
// switches in separate lists.
class DebugSettingSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.Infrastructure.DebugSettingSystemParameters";

    std::vector<DropdownSettingsHolder> dropdownSettings;
    std::vector<ToggleSettingsHolder> toggleSettings;

    // The quoted keys are the names under which the lists are visited, so renaming a member
    // needn't change the key, but changing a key breaks existing data.
    template <class V>
    void Fields(V& v) {
        v("dropdownSettings", dropdownSettings);
        v("toggleSettings", toggleSettings);
    }
};

}  // namespace korvel::Plovets::Infrastructure
