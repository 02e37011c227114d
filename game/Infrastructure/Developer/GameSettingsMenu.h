// The developer tuning panel's content: one drop-down per tunable float, offering the values
// of its definition's range and step, one toggle per switch, and the item-placement haptic
// kind. Choices go straight to the developer values. The panel that draws these controls is
// built on the screen framework; this class is what its controls are bound to.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/Infrastructure/Developer/DebugSettingSystem.h"

namespace korvel::Plovets::Infrastructure {

class GameSettingsMenu {
public:
    struct Dropdown {
        std::vector<std::string> options;
        int selected = 0;
    };

    // The floats and switches the panel offers, in its order.
    static const std::vector<DebugSettingType>& FloatSettings();
    static const std::vector<DebugSettingType>& ToggleSettings();

    // The options of a float's drop-down: round((max - min) / step) + 1 values from min,
    // built by adding the step to a running float, labelled in the definition's format;
    // the selected one is the last within 0.0001 of the default (the first when none is).
    [[nodiscard]] static Dropdown BuildDropdown(const DropdownSettingsHolder& definition);
    // "0.00" -> 2 digits after the point; "0" -> none.
    [[nodiscard]] static std::string FormatValue(float value, const std::string& format);

    // Builds every control from the system's definitions; a float or switch the panel
    // offers without a definition throws std::invalid_argument naming it. cameraSettings
    // receives ZoomSpeed, MinCameraSize and MaxCameraSize now (at start) and each new value
    // of them afterwards (the bookstore camera).
    GameSettingsMenu(std::shared_ptr<DebugSettingSystem> system,
                     std::function<void(DebugSettingType, float)> cameraSettings = {});
    GameSettingsMenu(const GameSettingsMenu&) = delete;
    GameSettingsMenu& operator=(const GameSettingsMenu&) = delete;

    [[nodiscard]] const Dropdown& FloatDropdown(DebugSettingType type) const;
    [[nodiscard]] bool Toggle(DebugSettingType type) const;
    [[nodiscard]] const Dropdown& ItemPlacementHapticDropdown() const { return hapticDropdown; }

    // A drop-down choice: its label parsed back to a float and stored as the value.
    void SelectOption(DebugSettingType type, int index);
    void SetToggle(DebugSettingType type, bool isOn);
    // Stores the haptic kind's index as the float ItemPlacementHapticType.
    void OnItemPlacementHapticTypeUpdated(int index);

private:
    std::shared_ptr<DebugSettingSystem> system;
    std::function<void(DebugSettingType, float)> cameraSettings;
    std::map<DebugSettingType, Dropdown> dropdowns;
    std::map<DebugSettingType, bool> toggles;
    Dropdown hapticDropdown;
    engine::Subscription cameraUpdates;
};

}  // namespace korvel::Plovets::Infrastructure
