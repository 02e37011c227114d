// Definitions of the developer values: a float with the range and step its drop-down offers,
// and a switch.
#pragma once

#include <string>

#include "game/Infrastructure/Developer/DebugSettingType.h"

namespace korvel::Plovets::Infrastructure {

// Plain data records that each define one developer value: its key, its default and, for a float,
// the range, step and label format from which GameSettingsMenu builds a drop-down. Fields hands
// the members to a visitor under text keys, and the getters give read-only access. The range is
// checked where it is used: BuildDropdown throws on a step that is not positive or a maximum below
// the minimum.
struct DropdownSettingsHolder {
    static constexpr const char* TypeName = "korvel.Plovets.Infrastructure.DropdownSettingsHolder";

    DebugSettingType type = DebugSettingType::SnapPercent;
    float defaultValue = 0.0f;
    // BuildDropdown divides the range by this step, so it must be above zero: 0 to 1 by 0.25 gives
    // five options.
    float incrementRate = 1.0f;
    float minimumValue = 0.0f;
    float maximumValue = 0.0f;
    // The drop-down labels' number format: "0", "0.0", "0.00"... (digits after the point).
    std::string format = "0.00";

    [[nodiscard]] DebugSettingType Type() const { return type; }
    [[nodiscard]] float DefaultValue() const { return defaultValue; }
    [[nodiscard]] float IncrementRate() const { return incrementRate; }
    [[nodiscard]] float MinimumValue() const { return minimumValue; }
    [[nodiscard]] float MaximumValue() const { return maximumValue; }
    [[nodiscard]] const std::string& Format() const { return format; }

    // The members are passed as non-const lvalues, so a visitor can fill them as well as read
    // them.
    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("defaultValue", defaultValue);
        v("incrementRate", incrementRate);
        v("minimumValue", minimumValue);
        v("maximumValue", maximumValue);
        v("format", format);
    }
};

struct ToggleSettingsHolder {
    static constexpr const char* TypeName = "korvel.Plovets.Infrastructure.ToggleSettingsHolder";

    DebugSettingType type = DebugSettingType::SnapToggle;
    bool defaultValue = false;

    [[nodiscard]] DebugSettingType Type() const { return type; }
    [[nodiscard]] bool DefaultValue() const { return defaultValue; }

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("defaultValue", defaultValue);
    }
};

}  // namespace korvel::Plovets::Infrastructure
