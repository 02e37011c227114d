// The tuning panel offers each value's range in steps and its choices reach the values.
#include "game/Infrastructure/Developer/GameSettingsMenu.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using korvel::Plovets::Infrastructure::DebugSettingSystem;
using korvel::Plovets::Infrastructure::DebugSettingSystemParameters;
using korvel::Plovets::Infrastructure::DebugSettingType;
using korvel::Plovets::Infrastructure::DropdownSettingsHolder;
using korvel::Plovets::Infrastructure::GameSettingsMenu;

// Checks the tuning panel in two steps. BuildDropdown is tried alone, turning a definition into
// option texts and a preselected index. Then a whole menu is built over a DebugSettingSystem and a
// camera callback, and choices made by option index are followed to the stored value and, for
// camera settings, to the callback.
TEST(GameSettingsMenuTest, DropdownsOfferTheRangeInStepsWithTheDefaultSelected) {
    struct Case {
        DropdownSettingsHolder definition;
        std::vector<std::string> options;
        int selected;
    };
    // The numbers are default, step, minimum and maximum, followed by the text format. In the
    // first case 0 to 1 in steps of 0.25 gives five options, and the default 0.5 is the third, so
    // index 2 is selected.
    const Case cases[] = {
        {{DebugSettingType::ZoomSpeed, 0.5f, 0.25f, 0.0f, 1.0f, "0.00"},
         {"0.00", "0.25", "0.50", "0.75", "1.00"}, 2},
        {{DebugSettingType::SnapPercent, 7.0f, 5.0f, 0.0f, 20.0f, "0"},
         {"0", "5", "10", "15", "20"}, 0},  // no option near the default: the first
        {{DebugSettingType::HighlightRadius, 0.3f, 0.1f, 0.1f, 0.5f, "0.0"},
         {"0.1", "0.2", "0.3", "0.4", "0.5"}, 2},  // a running sum of 0.1s still finds 0.3
    };
    for (const Case& c : cases) {
        const GameSettingsMenu::Dropdown dropdown = GameSettingsMenu::BuildDropdown(c.definition);
        EXPECT_EQ(dropdown.options, c.options);
        EXPECT_EQ(dropdown.selected, c.selected);
    }
}

TEST(GameSettingsMenuTest, ChoicesReachTheValuesAndTheCamera) {
    auto record = std::make_shared<DebugSettingSystemParameters>();
    // Every float setting gets the range 0 to 2 in steps of 0.5, so each dropdown has five options
    // and option i stands for i * 0.5.
    for (DebugSettingType type : GameSettingsMenu::FloatSettings())
        record->dropdownSettings.push_back({type, 1.0f, 0.5f, 0.0f, 2.0f, "0.0"});
    record->dropdownSettings.push_back(
        {DebugSettingType::ItemPlacementHapticType, 2.5f, 1.0f, 0.0f, 7.0f, "0"});
    for (DebugSettingType type : GameSettingsMenu::ToggleSettings())
        record->toggleSettings.push_back({type, true});
    auto system = DebugSettingSystem::Create(record);
    std::map<DebugSettingType, float> camera;
    GameSettingsMenu menu(system, [&](DebugSettingType t, float v) { camera[t] = v; });

    // No choice has been made yet: building the menu already passed three current values to the
    // camera.
    EXPECT_EQ(camera.size(), 3u);
    EXPECT_EQ(menu.FloatDropdown(DebugSettingType::PVTopOffset).options.size(), 5u);
    // 2.5 rounds half to even: the third haptic kind, stored as the value at once.
    EXPECT_EQ(menu.ItemPlacementHapticDropdown().selected, 2);
    EXPECT_EQ(system->GetCurrentFloatSetting(DebugSettingType::ItemPlacementHapticType), 2.0f);

    // Option 3 is 0.0 + 3 * 0.5 = 1.5.
    menu.SelectOption(DebugSettingType::BannerBackgroundHeight, 3);
    EXPECT_EQ(system->GetCurrentFloatSetting(DebugSettingType::BannerBackgroundHeight), 1.5f);
    // ZoomSpeed is one of the settings forwarded to the camera, so the choice is checked on that
    // side.
    menu.SelectOption(DebugSettingType::ZoomSpeed, 4);
    EXPECT_EQ(camera[DebugSettingType::ZoomSpeed], 2.0f);
    menu.SetToggle(DebugSettingType::CheckIAPForAds, false);
    EXPECT_FALSE(system->GetCurrentBoolSetting(DebugSettingType::CheckIAPForAds));
    // Five options have indices 0 to 4, so 5 is the first one out of range.
    EXPECT_THROW(menu.SelectOption(DebugSettingType::ZoomSpeed, 5), std::out_of_range);

    // Removes the definition of the first float setting; a menu that lacks a setting it has to
    // show must refuse to be built.
    record->dropdownSettings.erase(record->dropdownSettings.begin());
    EXPECT_THROW(GameSettingsMenu(DebugSettingSystem::Create(record)), std::invalid_argument);
}

}  // namespace
