// The developer menu of a developer build: grants of every currency, lives and infinite
// lives, a jump to a level (a typed level number or the level list), and the developer
// panels: live values, the level analyser and the crash tests. It opens when the
// developer-menu button asks (the `d` key in the window) and draws itself as panels of the
// screen framework; each panel's texts and buttons are bound here by name. Grants go
// through the developer system, which refuses them in a release build, and a release build
// does not create this menu at all.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/fakeracesystem/FakeRaceSystemParameters.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/services/IForcedCrashService.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManagerParameters.h"
#include "game/Data/LevelData.h"
#include "game/DeveloperMenu/ABGroupDisplayer.h"
#include "game/DeveloperMenu/AdDeveloperPanelUI.h"
#include "game/DeveloperMenu/CrashControl.h"
#include "game/DeveloperMenu/DeveloperMenuParameters.h"
#include "game/DeveloperMenu/DummyAdController.h"
#include "game/DeveloperMenu/MetaTestDev.h"
#include "game/Infrastructure/Developer/GameSettingsMenu.h"
#include "game/Infrastructure/LevelAnalyzer/RuntimeLevelAnalyzer.h"
#include "game/Level/LevelOrderContainer.h"
#include "game/UI/Elements/Developer/DeveloperPanelProperty.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Commons::Sorbel {
class Sorbel;
}

namespace korvel::Plovets::DeveloperMenu {

class DeveloperMenu final : public engine::Component {
public:
    // The panels' element ids.
    static constexpr const char* MenuPanel = UI::UIElementNames::DeveloperMenuPanel;
    static constexpr const char* TuningPanel = UI::UIElementNames::DeveloperTuningPanel;
    static constexpr const char* AnalyzerPanel = UI::UIElementNames::LevelAnalyzerPanel;
    static constexpr const char* CrashPanel = UI::UIElementNames::CrashControlPanel;
    static constexpr const char* AdsPanel = UI::UIElementNames::AdDeveloperPanel;
    // Lines of the shared log the ad panel shows.
    static constexpr int AdLogLines = 9;
    // Lines of the analyser's output shown at once.
    static constexpr int AnalyzerPageLines = 44;
    static constexpr std::size_t LevelFieldDigits = 8;

    struct Dropdown {
        std::vector<std::string> options;
        int selected = 0;
    };

    struct Services {
        // Null: the process-wide store.
        korvel::Commons::Persistence* store = nullptr;
        Level::LevelOrderContainer standardLevelOrder;
        std::shared_ptr<const DeveloperMenuParameters> parameters;
        std::shared_ptr<engine::IForcedCrashService> crashes;
        // What the level analyser checks.
        std::shared_ptr<const Data::LevelData> levelData;
        std::shared_ptr<const CoreGameplay::Systems::LevelManagers::LevelManagerParameters>
            levelManagerParameters;
        // The race's settings, which the game's start-up leaves unread.
        std::shared_ptr<const korvel::Commons::FakeRaceSystem::FakeRaceSystemParameters>
            raceParameters;
    };

    // Before the first frame.
    void Setup(Services services);

    // Opening and closing.
    void OpenDeveloperMenu();
    void CloseDeveloperMenu();
    void OpenSettingsPanel();
    void CloseSettingSPanel();
    void OpenCrashPanel();
    void CloseCrashPanel();
    void OpenAdsPanel();
    void CloseAdsPanel();
    // Steps out of the game into the level analyser; closing it comes back here.
    void DisplayLevelAnalyzer();

    // Grants; each is false when nothing was added (a release build, no wallet yet).
    bool AddGoldButton(int amount);
    bool AddHammerButton(int amount);
    bool AddGoldenHammerButton(int amount);
    bool AddGemButton(int amount);
    bool AddRVSkipButton(int amount);
    bool AddBlockPlacerButton(int amount);
    bool AddLetterIndicatorButton(int amount);
    bool AddFreezeTimeButton(int amount);
    void AddOneLife(int amount);
    void AddInfiniteLive(int seconds);
    // The race, which the game's start-up does not start: the first press sets it up over the
    // game's wallet, save, lives and level results; false when no race started (none set up,
    // one running, or the admission not affordable).
    bool StartRaceButton();
    // Collects a finished race's rewards.
    void CollectRaceButton();

    // The level number field: digits typed while it has the focus.
    [[nodiscard]] const std::string& LevelInputText() const { return levelInputField; }
    void SetLevelInputText(std::string text) { levelInputField = std::move(text); }
    void TypeLevelDigit(char digit);
    void EraseLevelDigit();
    // When the field holds a whole number n, stores n - 1 as the saved level index (in the
    // store's memory); anything else changes nothing.
    void LoadLevelFromInputField();
    // One option "N. Name" per level of the level order, the saved index (modulo their
    // number) selected.
    void UpdateLevelDropdown();
    [[nodiscard]] const Dropdown& LevelDropdown() const { return levelDropdown; }
    // Selects an option (wrapping) and stores its index as the saved level index.
    void SelectLevelOption(int index);
    // Plays the saved level index now when a level is being played.
    void PlaySavedLevel();

    // A button's command of one of the panels, by name.
    void Command(const std::string& panel, const std::string& command);
    // A slot's text of one of the panels, by name.
    [[nodiscard]] std::string Text(const std::string& panel, const std::string& slot) const;

    [[nodiscard]] CrashControl& Crashes() const { return *crashControl; }
    [[nodiscard]] Infrastructure::LevelAnalyzer::RuntimeLevelAnalyzer& Analyzer() const {
        return *analyzer;
    }
    // Built at the first opening of the tuning panel.
    [[nodiscard]] Infrastructure::GameSettingsMenu* Tuning() const { return tuning.get(); }
    [[nodiscard]] const ABGroupDisplayer& ABGroup() const { return abGroup; }
    [[nodiscard]] const AdDeveloperPanelUI& Ads() const { return adPanel; }
    [[nodiscard]] const MetaTestDev& MetaTest() const { return metaTest; }

protected:
    void Awake() override;
    void Update() override;

private:
    korvel::Commons::Persistence& Store() const;
    korvel::Commons::Sorbel::Sorbel* Ui() const;
    void Open(const char* id, const std::shared_ptr<UI::Elements::Developer::DeveloperPanelProperty>&);
    void Close(const char* id) const;
    bool IsOpen(const char* id) const;
    bool Grant(const std::string& currencyId, int amount);
    int SavedLevelIndex() const;
    void StoreLevelIndex(int index);
    std::shared_ptr<UI::Elements::Developer::DeveloperPanelProperty> MakeProperty(std::string panel);
    void MenuCommand(const std::string& command);
    void TuningCommand(const std::string& command);
    void AnalyzerCommand(const std::string& command);
    void CrashCommand(const std::string& command);
    void AdsCommand(const std::string& command);
    std::string MenuText(const std::string& slot) const;
    std::string TuningText(const std::string& slot) const;
    std::string AnalyzerText(const std::string& slot) const;
    bool Shown(const std::string& panel, const std::string& slot) const;
    void FollowAnalyzer();

    Services services;
    std::string levelInputField;
    bool levelFieldFocused = false;
    Dropdown levelDropdown;
    ABGroupDisplayer abGroup;
    bool abGroupListening = false;
    AdDeveloperPanelUI adPanel;
    DummyAdController dummyAds;
    MetaTestDev metaTest{[this] { CloseDeveloperMenu(); }};
    std::unique_ptr<Infrastructure::GameSettingsMenu> tuning;
    engine::Handle<CrashControl> crashControl;
    engine::Handle<Infrastructure::LevelAnalyzer::RuntimeLevelAnalyzer> analyzer;
    bool analyzerReady = false;
    bool analyzerPanelOpen = false;
    int analyzerPage = 0;
    std::shared_ptr<UI::Elements::Developer::DeveloperPanelProperty> menuProperty;
    std::shared_ptr<UI::Elements::Developer::DeveloperPanelProperty> tuningProperty;
    std::shared_ptr<UI::Elements::Developer::DeveloperPanelProperty> analyzerProperty;
    std::shared_ptr<UI::Elements::Developer::DeveloperPanelProperty> crashProperty;
    std::shared_ptr<UI::Elements::Developer::DeveloperPanelProperty> adsProperty;
    engine::Subscription openRequest;
};

}  // namespace korvel::Plovets::DeveloperMenu
