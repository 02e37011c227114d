// The ids by which every screen, panel, popup and dialog of the game is
// opened. Each one is an element template of assets/Settings/UiSettings.json.
#pragma once

namespace korvel::Plovets::UI::UIElementNames {

// These ids are plain character pointers. Compare them as text, with a std::string on at least one
// side; == between two pointers compares addresses, not letters.
inline constexpr const char* LaunchScreen = "LaunchScreen";
inline constexpr const char* OfferScreen = "OfferScreen";
inline constexpr const char* LevelScreen = "LevelScreen";
inline constexpr const char* LevelSuccessScreen = "LevelSuccessScreen";
inline constexpr const char* LevelLoadingScreen = "LevelLoadingScreen";
inline constexpr const char* LevelFailureScreen = "LevelFailureScreen";
inline constexpr const char* HomeScreen = "HomeScreen";
inline constexpr const char* BoosterScreen = "BoosterScreen";
inline constexpr const char* BannerBackgroundScreen = "BannerBackgroundScreen";
inline constexpr const char* AdOverlayScreen = "AdOverlayScreen";
// The constant carries an extra "Name" that its value does not have: the template is
// "NavigationBarPanel".
inline constexpr const char* NavigationBarPanelName = "NavigationBarPanel";
inline constexpr const char* TopIndicatorsPanel = "TopIndicatorsPanel";
// UiMain gives this id and the next one to the two side menus it creates, this one for the right
// bar and the next for the left.
inline constexpr const char* RightSideMenuPanel = "RightSideMenuPanel";
inline constexpr const char* LeftSideMenuPanel = "LeftSideMenuPanel";
// UiMain closes this popup when a level starts if it is still open, and then raises the closed
// event of UIEvents so that listeners learn of it.
inline constexpr const char* NoAdsOfferPopup = "NoAdsOfferPopup";
// Also closed by UiMain at the start of a level if it is open, but without an event of its own.
inline constexpr const char* IdleCoinGeneratorPanel = "IdleCoinGeneratorPanel";
inline constexpr const char* PiggyBankPanel = "PiggyBankPanel";
inline constexpr const char* SettingsPanel = "SettingsPanel";
inline constexpr const char* ConsentDialog = "ConsentDialog";
inline constexpr const char* GoldOfferPopup = "GoldOfferPopup";
inline constexpr const char* SkipLevelPopup = "SkipLevelPopup";
inline constexpr const char* ShopPanel = "ShopPanel";
inline constexpr const char* BookQuestsPanel = "BookQuestsPanel";
inline constexpr const char* BookQuestsSuccessPanel = "BookQuestsSuccessPanel";
inline constexpr const char* DailyLevelsPanel = "DailyLevelsPanel";
inline constexpr const char* DailyLevelSuccessPanel = "DailyLevelSuccessPanel";
inline constexpr const char* DailyLevelFailurePanel = "DailyLevelFailurePanel";
inline constexpr const char* EventsPanel = "EventsPanel";
inline constexpr const char* TasksPanel = "TasksPanel";
inline constexpr const char* SectionCompletePanel = "SectionCompletePanel";
inline constexpr const char* ObjectSelectionPanel = "ObjectSelectionPanel";
inline constexpr const char* ExtraTimeOfferPopup = "ExtraTimeOfferPopup";
inline constexpr const char* LifeLossWarningPopup = "LifeLossWarningPopup";
inline constexpr const char* LivesPopup = "LivesPopup";
inline constexpr const char* PoolableUIDisplayPanel = "PoolableUIDisplayPanel";
// The constant and its value differ here. The settings must name the template
// "EditModeUnlockWarningDialog"; a search for the constant's name will not find it there.
inline constexpr const char* EditModeUnlocksAtNthSectionCompletionDialog =
    "EditModeUnlockWarningDialog";
inline constexpr const char* GoldenHammerOfferPopup = "GoldenHammerOfferPopup";
inline constexpr const char* EditModeSelectionOverlay = "EditModeSelectionOverlay";
inline constexpr const char* LevelPausePanel = "LevelPausePanel";
inline constexpr const char* RVSkipFeedbackDisplayPanel = "RVSkipFeedbackDisplayPanel";
inline constexpr const char* InputBlockerPanel = "InputBlockerPanel";
inline constexpr const char* CoinOfferPopup = "CoinOfferPopup";
inline constexpr const char* ShopPurchaseCompletedPopup = "ShopPurchaseCompletedPopup";
inline constexpr const char* MrecBackgroundPanel = "MrecBackgroundPanel";
// Developer builds only (assets/Settings/DeveloperUiSettings.json).
inline constexpr const char* DeveloperMenuPanel = "DeveloperMenuPanel";
inline constexpr const char* DeveloperTuningPanel = "DeveloperTuningPanel";
inline constexpr const char* LevelAnalyzerPanel = "LevelAnalyzerPanel";
inline constexpr const char* CrashControlPanel = "CrashControlPanel";
inline constexpr const char* AdDeveloperPanel = "AdDeveloperPanel";
// The desktop's own ads and the no-internet blocker.
inline constexpr const char* HouseAdScreen = "HouseAdScreen";
inline constexpr const char* StoreDialog = "StoreDialog";
inline constexpr const char* HouseBannerStrip = "HouseBannerStrip";
inline constexpr const char* HouseMrecStrip = "HouseMrecStrip";
// UiMain opens this element itself as soon as the system behind it exists, and sends the button
// presses of the blocker under this same id.
inline constexpr const char* PlaneModeBlocker = "PlaneModeBlocker";
inline constexpr const char* FtueScreen = "FtueScreen";
// UiMain plays an effect when an element with this id opens. It compares with the literal text
// rather than with this constant, so a new value has to be entered in both places.
inline constexpr const char* CharacterDialogPanel = "CharacterDialogPanel";

namespace SubElementEvents {
// The event type of every button press inside an element.
inline constexpr const char* GenericButtonPress = "generic_button_press";
}  // namespace SubElementEvents

}  // namespace korvel::Plovets::UI::UIElementNames
