// The tabs of the main menu's navigation bar.
#pragma once

namespace korvel::Plovets::UI::Navigation {

enum class NavigationPanelType {
    None = 0,
    Shop = 1,
    Events = 2,
    Home = 3,
    BookQuests = 4,
    Settings = 5,
};

}  // namespace korvel::Plovets::UI::Navigation
