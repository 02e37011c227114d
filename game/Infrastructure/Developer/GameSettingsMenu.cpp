// Building the tuning panel's controls and applying their choices.
#include "game/Infrastructure/Developer/GameSettingsMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace korvel::Plovets::Infrastructure {

namespace {

using T = DebugSettingType;

// Turns the developer definitions into drop-down and toggle state, then sends each choice back to
// the shared DebugSettingSystem. The constructor builds every control up front and throws if a
// definition is absent, so FloatDropdown and SelectOption reject only types outside FloatSettings.
// A choice is recorded in the menu first and passed to the system second. Camera values go the
// other way: the constructor pushes the current ones to the callback, then relays updates heard
// through the static OnFloatSettingUpdated event.
bool IsCameraSetting(DebugSettingType type) {
    return type == T::ZoomSpeed || type == T::MinCameraSize || type == T::MaxCameraSize;
}

}  // namespace

// Built on the first call and shared by reference afterwards. A type added here also needs a float
// definition in the system, or the constructor throws.
const std::vector<DebugSettingType>& GameSettingsMenu::FloatSettings() {
    static const std::vector<DebugSettingType> list = {
        T::SnapPercent,   T::BlockPickUpOffset, T::BlockVerticalDragSpeed, T::StageLoadTime,
        T::BannerBackgroundHeight, T::MinCameraSize, T::MaxCameraSize, T::ZoomSpeed,
        T::GridTopOffset, T::GridBottomOffset,  T::GridLeftOffset,         T::GridRightOffset,
        T::PVTopOffset,   T::PVBottomOffset,    T::PVLeftOffset,           T::PVRightOffset,
        T::HighlightRadius};
    return list;
}

const std::vector<DebugSettingType>& GameSettingsMenu::ToggleSettings() {
    static const std::vector<DebugSettingType> list = {
        T::SnapToggle, T::PageCountIndicator, T::OverrideCustomGridAreaOffsets, T::CheckIAPForAds};
    return list;
}

// Digits are the characters after the first point, so 0.5 in "0.00" becomes "0.50" and 12 in "0"
// becomes "12". The buffer bounds a label to 63 characters.
std::string GameSettingsMenu::FormatValue(float value, const std::string& format) {
    const std::size_t point = format.find('.');
    const int digits = point == std::string::npos ? 0 : static_cast<int>(format.size() - point - 1);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(value));
    return text;
}

GameSettingsMenu::Dropdown GameSettingsMenu::BuildDropdown(const DropdownSettingsHolder& d) {
    // The negated comparison also rejects a NaN step, which a plain "<= 0" test would let through.
    if (!(d.incrementRate > 0.0f) || d.maximumValue < d.minimumValue) {
        throw std::invalid_argument("[GameSettingsMenu] '" + ToText(d.type) +
                                    "' needs a positive step and a maximum not below its minimum");
    }
    // Rounding keeps the last option when float division lands just under a whole number. A step
    // that does not divide the range is rounded too: 0 to 1 by 0.3 gives 3.33, so 3 steps and the
    // options 0, 0.3, 0.6 and 0.9.
    const int steps =
        static_cast<int>(std::nearbyint((d.maximumValue - d.minimumValue) / d.incrementRate));
    Dropdown dropdown;
    float value = d.minimumValue;
    for (int i = 0; i <= steps; ++i) {
        dropdown.options.push_back(FormatValue(value, d.format));
        // Repeated addition lets value drift from the exact multiple of the step, so an exact
        // comparison could miss the default's option.
        if (std::fabs(value - d.defaultValue) <= 0.0001f)
            dropdown.selected = i;
        value += d.incrementRate;
    }
    return dropdown;
}

GameSettingsMenu::GameSettingsMenu(std::shared_ptr<DebugSettingSystem> systemValue,
                                   std::function<void(DebugSettingType, float)> cameraValue)
    : system(std::move(systemValue)), cameraSettings(std::move(cameraValue)) {
    if (!system)
        throw std::invalid_argument("[GameSettingsMenu] needs the developer values");
    for (DebugSettingType type : FloatSettings()) {
        const DropdownSettingsHolder* definition = system->GetFloatSettings(type);
        if (definition == nullptr)
            throw std::invalid_argument("[GameSettingsMenu] no definition of '" + ToText(type) + "'");
        dropdowns[type] = BuildDropdown(*definition);
    }
    for (DebugSettingType type : ToggleSettings()) {
        const ToggleSettingsHolder* definition = system->GetBoolSettings(type);
        if (definition == nullptr)
            throw std::invalid_argument("[GameSettingsMenu] no definition of '" + ToText(type) + "'");
        toggles[type] = definition->defaultValue;
    }
    const DropdownSettingsHolder* haptic = system->GetFloatSettings(T::ItemPlacementHapticType);
    if (haptic == nullptr)
        throw std::invalid_argument("[GameSettingsMenu] no definition of 'ItemPlacementHapticType'");
    hapticDropdown.options = {"SelectionChange", "LightImpact", "MediumImpact", "HeavyImpact",
                              "Success",         "Warning",     "Failure",      "None"};
    // The option's position is the stored value, so the default is rounded and held within the
    // eight labels: a default of 9 selects 7, "None".
    hapticDropdown.selected =
        std::clamp(static_cast<int>(std::nearbyint(haptic->defaultValue)), 0, 7);
    // Stores the selected index in the system too, so that the value and the selection agree from
    // the start.
    OnItemPlacementHapticTypeUpdated(hapticDropdown.selected);

    // The event reports only later changes, so the current camera values have to be sent once by
    // hand.
    if (cameraSettings) {
        for (DebugSettingType type : {T::ZoomSpeed, T::MinCameraSize, T::MaxCameraSize})
            cameraSettings(type, system->GetCurrentFloatSetting(type));
        // The handler captures this, which stays valid because the menu cannot be copied or moved;
        // the subscription is a member so that it lasts as long as the menu.
        cameraUpdates = DebugSettingSystem::OnFloatSettingUpdated.SubscribeScoped(
            [this](DebugSettingType type, float value) {
                if (IsCameraSetting(type))
                    cameraSettings(type, value);
            });
    }
}

const GameSettingsMenu::Dropdown& GameSettingsMenu::FloatDropdown(DebugSettingType type) const {
    auto it = dropdowns.find(type);
    if (it == dropdowns.end())
        throw std::out_of_range("[GameSettingsMenu] no drop-down for '" + ToText(type) + "'");
    return it->second;
}

// Answers from the menu's own copy, which starts at the definition's default and follows
// SetToggle; the system is not asked.
bool GameSettingsMenu::Toggle(DebugSettingType type) const {
    auto it = toggles.find(type);
    if (it == toggles.end())
        throw std::out_of_range("[GameSettingsMenu] no toggle for '" + ToText(type) + "'");
    return it->second;
}

// Type and index are both checked before anything changes, so a throw leaves the selection and the
// stored value as they were.
void GameSettingsMenu::SelectOption(DebugSettingType type, int index) {
    auto it = dropdowns.find(type);
    if (it == dropdowns.end())
        throw std::out_of_range("[GameSettingsMenu] no drop-down for '" + ToText(type) + "'");
    Dropdown& dropdown = it->second;
    if (index < 0 || index >= static_cast<int>(dropdown.options.size()))
        throw std::out_of_range("[GameSettingsMenu] '" + ToText(type) + "' has no option " +
                                std::to_string(index));
    dropdown.selected = index;
    // Parsing the label stores exactly what the panel shows, without the running sum's drift: 1.26
    // labelled "1.3" is stored as 1.3.
    system->UpdateFloatSetting(
        type, std::strtof(dropdown.options[static_cast<std::size_t>(index)].c_str(), nullptr));
}

// The copy is set before the system is told, so code reacting to the update already sees the new
// state through Toggle.
void GameSettingsMenu::SetToggle(DebugSettingType type, bool isOn) {
    toggles[type] = isOn;
    system->UpdateBoolSetting(type, isOn);
}

void GameSettingsMenu::OnItemPlacementHapticTypeUpdated(int index) {
    hapticDropdown.selected = index;
    system->UpdateFloatSetting(T::ItemPlacementHapticType, static_cast<float>(index));
}

}  // namespace korvel::Plovets::Infrastructure
