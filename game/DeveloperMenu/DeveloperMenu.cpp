// The developer menu's operations and its panels' bindings.
#include "game/DeveloperMenu/DeveloperMenu.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "commons/Persistence/CommonData.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/DeveloperMenu/DeveloperMenuButton.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Infrastructure/LevelAnalyzer/LevelAnalyzerGameHooks.h"
#include "game/Init/GameSystems.h"
#include "game/Metagame/FakeRace/FakeRaceBalanceValidator.h"
#include "game/Metagame/FakeRace/FakeRacePersistenceProvider.h"
#include "game/Metagame/FakeRace/FakeRaceRewardHandler.h"
#include "game/Metagame/FakeRace/FakeRaceSuccessEvaluator.h"
#include "game/Metagame/FakeRace/FakeRaceUnlockStatusProvider.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/PlovetsUiInitializer.h"

namespace korvel::Plovets::DeveloperMenu {

using Infrastructure::DebugSettingType;
using Init::GameSystems;
using UI::Elements::Developer::DeveloperPanelProperty;

namespace {

// The same command closes whichever panel sends it: MakeProperty binds the panel's name into its
// callbacks, and Command uses that name to pick the handler that compares against this string.
constexpr const char* CloseCommand = "Close";

// "Prev.SnapPercent" -> {"Prev", "SnapPercent"}.
std::pair<std::string, std::string> Split(const std::string& name) {
    // Only the first dot splits, so "A.b.c" gives {"A", "b.c"}. A name without a dot, such as
    // "Close", comes back whole in the first part with an empty second part.
    const auto dot = name.find('.');
    if (dot == std::string::npos) {
        return {name, {}};
    }
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// Cuts text at line feeds and keeps empty lines in the middle, but a closing line feed adds no
// empty last line: "a\n\nb\n" gives "a", "" and "b". Empty text gives no lines, which the page
// counts rely on handling themselves.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// The tuning panel's float and switch types by name.
std::optional<DebugSettingType> TuningType(const std::string& name) {
    // Tries each enum value up to and including HighlightRadius and compares its text with the
    // name. A type whose value lies above HighlightRadius is not found here, so the tuning panel
    // would ignore it until the bound is moved.
    for (int value = 0; value <= static_cast<int>(DebugSettingType::HighlightRadius); ++value) {
        const auto type = static_cast<DebugSettingType>(value);
        if (Infrastructure::ToText(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace

// The services must be stored before anything else, because UpdateLevelDropdown reads the level
// order and the store from them. The crash tests are wired only if Awake has already added the
// CrashControl component.
void DeveloperMenu::Setup(Services value) {
    services = std::move(value);
    UpdateLevelDropdown();
    if (auto* crashes = crashControl.Get()) {
        CrashControl::TestExceptions exceptions;
        // The race is looked up when the test is run, not when it is wired, so a race created
        // after Setup is still found.
        exceptions.fakeRace = [] {
            auto* core = GameSystems::Core();
            if (core == nullptr || !core->FakeRaceSystem) {
                engine::Debug::LogError("[CrashControl] The race has not been created");
                return;
            }
            core->FakeRaceSystem->ForceException();
        };
        // The piggy bank and its screen are not part of this game yet.
        crashes->Setup(services.crashes, std::move(exceptions));
    }
}

// Adds the helper components to the menu's own object and builds one property per panel. Those
// properties are kept as fields and handed to Open each time, so a panel that is reopened gets the
// same callbacks.
void DeveloperMenu::Awake() {
    crashControl = &gameObject().AddComponent<CrashControl>();
    analyzer = &gameObject().AddComponent<Infrastructure::LevelAnalyzer::RuntimeLevelAnalyzer>();
    menuProperty = MakeProperty(MenuPanel);
    tuningProperty = MakeProperty(TuningPanel);
    analyzerProperty = MakeProperty(AnalyzerPanel);
    crashProperty = MakeProperty(CrashPanel);
    adsProperty = MakeProperty(AdsPanel);
    dummyAds.Initialize();
    // This callback holds a plain this, unlike the panel callbacks below, which go through a
    // handle. It must therefore not be called once the menu is destroyed.
    openRequest = DeveloperMenuButton::OnDeveloperMenuOpenRequest.SubscribeScoped(
        [this] { OpenDeveloperMenu(); });
}

// Binds the panel's name into the callbacks, so slot and command names need to be unique only
// within one panel. If the menu is gone, text is empty, slots are hidden, the fill is zero and
// commands are dropped.
std::shared_ptr<DeveloperPanelProperty> DeveloperMenu::MakeProperty(std::string panel) {
    // The panels may outlive the menu's object at shutdown: they reach it through a handle.
    auto property = std::make_shared<DeveloperPanelProperty>();
    engine::Handle<DeveloperMenu> self = this;
    property->Text = [self, panel](const std::string& slot) {
        auto* menu = self.Get();
        return menu != nullptr ? menu->Text(panel, slot) : std::string();
    };
    property->Shown = [self, panel](const std::string& slot) {
        auto* menu = self.Get();
        return menu != nullptr && menu->Shown(panel, slot);
    };
    // The fill takes neither the panel nor the slot into account: it is the analyser's progress
    // wherever it is asked for. Another kind of bar would need the slot name here.
    property->Fill = [self](const std::string&) {
        auto* menu = self.Get();
        auto* a = menu != nullptr ? menu->analyzer.Get() : nullptr;
        return a != nullptr ? a->ProgressFill() : 0.0f;
    };
    property->OnCommand = [self, panel](const std::string& command) {
        if (auto* menu = self.Get()) {
            menu->Command(panel, command);
        }
    };
    return property;
}

// The store given in Setup wins; without one the shared instance is used. The saved level and the
// race's persistence both go through here, so they end up in the same store.
korvel::Commons::Persistence& DeveloperMenu::Store() const {
    return services.store != nullptr ? *services.store : korvel::Commons::Persistence::Instance();
}

// Searches for the UI initializer on each call and keeps no pointer to it, so the menu can be used
// before the UI exists. Callers must handle null.
korvel::Commons::Sorbel::Sorbel* DeveloperMenu::Ui() const {
    auto* ui = engine::Object::FindObjectOfType<UI::PlovetsUiInitializer>(true);
    return ui != nullptr ? ui->Sorbel() : nullptr;
}

// Does nothing when the UI is missing or the panel is already active. A failure is logged and not
// returned, so callers cannot tell whether the panel really opened.
void DeveloperMenu::Open(const char* id, const std::shared_ptr<DeveloperPanelProperty>& property) {
    auto* ui = Ui();
    if (ui == nullptr || ui->IsActive(id, std::nullopt, true)) {
        return;
    }
    auto opened = ui->Open(id, property);
    if (!opened.IsSuccess()) {
        engine::Debug::LogError(std::string(id) +
                                " did not open successfully. Error: " + opened.error().message());
    }
}

// Closing a panel that is not active is a quiet no-op, so callers need not check first. As in
// Open, a failure only reaches the log.
void DeveloperMenu::Close(const char* id) const {
    auto* ui = Ui();
    if (ui == nullptr || !ui->IsActive(id)) {
        return;
    }
    auto closed = ui->Close(id);
    if (!closed.IsSuccess()) {
        engine::Debug::LogError(std::string(id) +
                                " did not close successfully. Error: " + closed.error().message());
    }
}

bool DeveloperMenu::IsOpen(const char* id) const {
    auto* ui = Ui();
    return ui != nullptr && ui->IsActive(id, std::nullopt, true);
}

// The support system may not exist when the menu is first opened, so the ad panel and the group
// display are connected on the first opening that finds it. Until then each opening tries again,
// and the menu opens either way.
void DeveloperMenu::OpenDeveloperMenu() {
    if (!abGroupListening) {
        if (auto* support = GameSystems::SupportSystem()) {
            // Set before the calls below, so an exception from Listen is logged once and the
            // listening is not attempted again on later openings.
            abGroupListening = true;
            adPanel.Init(*support);
            try {
                abGroup.Listen(*support);
            } catch (const std::exception& error) {
                engine::Debug::LogError(error.what());
            }
        }
    }
    // The saved level can have changed while the menu was closed, so the list and its selection
    // are rebuilt before it is shown.
    UpdateLevelDropdown();
    Open(MenuPanel, menuProperty);
}

void DeveloperMenu::CloseDeveloperMenu() {
    // Without this the field would still have the focus when the menu is opened again and would
    // take digits at once.
    levelFieldFocused = false;
    Close(MenuPanel);
}

// Creates the tuning menu on first use and keeps it. When the settings are missing or the
// constructor throws, tuning stays null, no panel opens and the next press tries again;
// TuningCommand and TuningText treat null as nothing to do.
void DeveloperMenu::OpenSettingsPanel() {
    if (!tuning) {
        auto* infra = GameSystems::Infra();
        if (infra == nullptr || !infra->DebugSettingSystem) {
            engine::Debug::LogError("[DeveloperMenu] The developer values are not there yet");
            return;
        }
        try {
            tuning = std::make_unique<Infrastructure::GameSettingsMenu>(infra->DebugSettingSystem);
        } catch (const std::exception& error) {
            engine::Debug::LogError(error.what());
            return;
        }
    }
    Open(TuningPanel, tuningProperty);
}

void DeveloperMenu::CloseSettingSPanel() {
    Close(TuningPanel);
}

void DeveloperMenu::OpenCrashPanel() {
    Open(CrashPanel, crashProperty);
}

void DeveloperMenu::CloseCrashPanel() {
    Close(CrashPanel);
}

void DeveloperMenu::OpenAdsPanel() {
    Open(AdsPanel, adsProperty);
}

void DeveloperMenu::CloseAdsPanel() {
    Close(AdsPanel);
}

// Starts the analyser but does not open its UI panel: FollowAnalyzer does that from Update once
// the analyser reports its panel as shown. A press while it is shown or still analysing is
// ignored.
void DeveloperMenu::DisplayLevelAnalyzer() {
    auto* a = analyzer.Get();
    if (a == nullptr || a->IsPanelShown() || a->IsAnalyzing()) {
        return;
    }
    // The hooks are built once, on first use. If ForRunningGame throws, analyzerReady stays false,
    // so a later press can try again.
    if (!analyzerReady) {
        Infrastructure::LevelAnalyzer::RuntimeLevelAnalyzer::Game game;
        try {
            game = Infrastructure::LevelAnalyzer::LevelAnalyzerGameHooks::ForRunningGame();
        } catch (const std::exception& error) {
            engine::Debug::LogError(error.what());
            return;
        }
        // The analyser's panel is an opaque full screen of the UI over everything else, so
        // the rest of the UI stays as it is under it.
        game.setUiEnabled = [](bool) {};
        // The analyser hides and restores the menu through this callback. It calls Open directly
        // and not OpenDeveloperMenu, so coming back neither rebuilds the level list nor tries to
        // connect the support system.
        game.setDeveloperMenuVisible = [this](bool shown) {
            if (shown) {
                Open(MenuPanel, menuProperty);
            } else {
                CloseDeveloperMenu();
            }
        };
        a->Setup(std::move(game), services.levelData,
                 services.standardLevelOrder, services.levelManagerParameters);
        analyzerReady = true;
    }
    // The page outlives the panel, so a new visit has to be put back on the first one.
    analyzerPage = 0;
    a->DisplayLevelAnalyzer();
}

// Brings the UI panel in line with the analyser's own state. analyzerPanelOpen remembers the last
// state acted on, so Open and Close are called only on the frame of a change and not on each
// frame.
void DeveloperMenu::FollowAnalyzer() {
    auto* a = analyzer.Get();
    if (a == nullptr) {
        return;
    }
    if (a->IsPanelShown() && !analyzerPanelOpen) {
        // The flag changes before the call, so a panel that fails to open logs one error and not
        // one per frame.
        analyzerPanelOpen = true;
        Open(AnalyzerPanel, analyzerProperty);
    } else if (!a->IsPanelShown() && analyzerPanelOpen) {
        analyzerPanelOpen = false;
        Close(AnalyzerPanel);
    }
}

// The common path of the currency buttons. It returns false with a log entry when the systems are
// missing or the wallet lacks the currency; a refusal by GrantCurrency also gives false, but
// nothing is logged here.
bool DeveloperMenu::Grant(const std::string& currencyId, int amount) {
    auto* moneta = GameSystems::Moneta();
    auto* infra = GameSystems::Infra();
    if (moneta == nullptr || !moneta->MultipleCurrencySystem || infra == nullptr ||
        !infra->DeveloperSystem) {
        engine::Debug::LogError("[DeveloperMenu] The wallet is not there yet");
        return false;
    }
    // The ids are plain strings in the button methods, so a misspelled or removed currency is
    // caught here and named in the log.
    if (!moneta->MultipleCurrencySystem->HasCurrency(currencyId)) {
        engine::Debug::LogError("[DeveloperMenu] The wallet has no currency '" + currencyId + "'");
        return false;
    }
    const bool granted =
        infra->DeveloperSystem->GrantCurrency(*moneta->MultipleCurrencySystem, currencyId, amount);
    if (granted) {
        // The balance is read after the grant, so the log shows the new total.
        engine::Debug::Log(fmt::format("[DeveloperMenu] {} {} added, balance {}", amount,
                                       currencyId,
                                       moneta->MultipleCurrencySystem->GetCurrencyBalance(currencyId)));
    }
    return granted;
}

// Each of these passes a fixed id that has to match a currency of the wallet exactly; MenuText
// reads "coin", "gem" and "hammer" again for the balances, so an id must be changed in both
// places.
bool DeveloperMenu::AddGoldButton(int amount) { return Grant("coin", amount); }
bool DeveloperMenu::AddHammerButton(int amount) { return Grant("hammer", amount); }
bool DeveloperMenu::AddGoldenHammerButton(int amount) { return Grant("goldenhammer", amount); }
bool DeveloperMenu::AddGemButton(int amount) { return Grant("gem", amount); }
bool DeveloperMenu::AddRVSkipButton(int amount) { return Grant("rvskip", amount); }
bool DeveloperMenu::AddBlockPlacerButton(int amount) { return Grant("blockplacerbooster", amount); }
bool DeveloperMenu::AddLetterIndicatorButton(int amount) {
    return Grant("letterindicatorbooster", amount);
}
bool DeveloperMenu::AddFreezeTimeButton(int amount) { return Grant("freezetimebooster", amount); }

// The lives system can exist before it is initialized, so both are checked; until then the press
// only logs an error.
void DeveloperMenu::AddOneLife(int amount) {
    auto* core = GameSystems::Core();
    if (core == nullptr || !core->PlayerLivesSystem || !core->PlayerLivesSystem->IsInitialized()) {
        engine::Debug::LogError("[DeveloperMenu] The lives are not there yet");
        return;
    }
    core->PlayerLivesSystem->AddOneLife(amount);
}

// The duration is in seconds, while the button's label in MenuText shows it in minutes.
void DeveloperMenu::AddInfiniteLive(int seconds) {
    auto* core = GameSystems::Core();
    if (core == nullptr || !core->PlayerLivesSystem || !core->PlayerLivesSystem->IsInitialized()) {
        engine::Debug::LogError("[DeveloperMenu] The lives are not there yet");
        return;
    }
    core->PlayerLivesSystem->StartInfiniteLivesMode(seconds);
}

// Starts a race, setting up the race system first if that has not been done. It returns false when
// something needed is missing, otherwise the result of the start command.
bool DeveloperMenu::StartRaceButton() {
    auto* core = GameSystems::Core();
    auto* moneta = GameSystems::Moneta();
    auto* infra = GameSystems::Infra();
    if (core == nullptr || !core->FakeRaceSystem || moneta == nullptr || infra == nullptr ||
        !services.raceParameters) {
        engine::Debug::LogError("[DeveloperMenu] The race cannot be set up yet");
        return false;
    }
    auto& race = *core->FakeRaceSystem;
    // A race system that is already initialized keeps its providers and parameters; the ones built
    // below are used only when there are none yet.
    if (!race.IsInitialized()) {
        namespace Race = Metagame::FakeRace;
        race.Initialize(
            services.raceParameters, std::make_shared<Race::FakeRaceUnlockStatusProvider>([] {
                // The level is read each time the provider asks and not captured once, so the
                // answer follows the player's progress. Without a gameflow it counts as level
                // index 0.
                auto* flow = GameSystems::Flux();
                return flow != nullptr ? flow->LevelIndex() : 0;
            }),
            std::make_shared<Race::FakeRacePersistenceProvider>(Store()),
            std::make_shared<Race::FakeRaceBalanceValidator>(moneta->MultipleCurrencySystem),
            std::make_shared<Race::FakeRaceRewardHandler>(moneta->MultipleCurrencySystem,
                                                          core->PlayerLivesSystem),
            std::make_shared<Race::FakeRaceSuccessEvaluator>(), infra->TimerSystem,
            infra->RealtimeProvider);
    }
    return race.StartNewRaceCommand();
}

// Without a race system the press does nothing and, unlike StartRaceButton, logs nothing.
void DeveloperMenu::CollectRaceButton() {
    auto* core = GameSystems::Core();
    if (core != nullptr && core->FakeRaceSystem)
        core->FakeRaceSystem->FinalizeRace();
}

// The index counts from zero, and a store without an entry gives 0, the first level. Reading and
// StoreLevelIndex must keep the same key and the same 32-bit type.
int DeveloperMenu::SavedLevelIndex() const {
    return Store().GetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 0);
}

void DeveloperMenu::StoreLevelIndex(int index) {
    Store().SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, index);
}

// Update passes every key typed in the frame, so this is the filter: anything but a digit is
// dropped, as are digits beyond LevelFieldDigits.
void DeveloperMenu::TypeLevelDigit(char digit) {
    // The cast is required because std::isdigit is undefined for negative values, which a plain
    // char can hold.
    if (std::isdigit(static_cast<unsigned char>(digit)) != 0 &&
        levelInputField.size() < LevelFieldDigits) {
        levelInputField += digit;
    }
}

void DeveloperMenu::EraseLevelDigit() {
    if (!levelInputField.empty()) {
        levelInputField.pop_back();
    }
}

// Turns the typed one-based number into the zero-based saved index: "12" stores 11. The field
// keeps its text afterwards, which the caller in MenuCommand depends on.
void DeveloperMenu::LoadLevelFromInputField() {
    int number = 0;
    const char* begin = levelInputField.data();
    const char* end = begin + levelInputField.size();
    auto [ptr, ec] = std::from_chars(begin, end, number);
    // Nothing is stored for an empty field, for a number too large for an int, or when characters
    // are left over after the number.
    if (levelInputField.empty() || ec != std::errc{} || ptr != end) {
        return;
    }
    StoreLevelIndex(number - 1);
    UpdateLevelDropdown();
}

// Rebuilds the labels, numbered from one, and derives the selection from the saved index. It does
// not write to the store.
void DeveloperMenu::UpdateLevelDropdown() {
    const auto& names = services.standardLevelOrder.LevelNamesInOrder();
    levelDropdown.options.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        levelDropdown.options.push_back(fmt::format("{}. {}", i + 1, names[i]));
    }
    const int count = static_cast<int>(names.size());
    // The saved index may lie outside the list, so it is wrapped. With 10 levels, 23 selects 3,
    // and -1 gives (-1 + 10) % 10 = 9; the added count is needed because % keeps the sign in C++.
    // An empty list selects 0 and avoids dividing by zero.
    levelDropdown.selected = count > 0 ? ((SavedLevelIndex() % count) + count) % count : 0;
}

// Wraps the index at both ends and saves the result, so the stored level is back inside the list.
// With 10 levels and 23 saved, 3 is selected and one step forward stores 4, not 24.
void DeveloperMenu::SelectLevelOption(int index) {
    const int count = static_cast<int>(levelDropdown.options.size());
    if (count == 0) {
        return;
    }
    levelDropdown.selected = ((index % count) + count) % count;
    StoreLevelIndex(levelDropdown.selected);
}

// The menu closes only if the level could be started at once. Otherwise it stays open and the log
// says that the level waits for the next Play.
void DeveloperMenu::PlaySavedLevel() {
    auto* flow = GameSystems::Flux();
    if (flow == nullptr) {
        return;
    }
    if (flow->PlaySavedLevelIndex()) {
        engine::Debug::Log("[DeveloperMenu] Playing level " +
                           std::to_string(flow->StandardLevelNumber()));
        CloseDeveloperMenu();
    } else {
        engine::Debug::Log("[DeveloperMenu] Level " + std::to_string(flow->StandardLevelNumber()) +
                           " is played at the next Play");
    }
}

void DeveloperMenu::Update() {
    // Runs before the early return below, because the analyser's panel has to be followed even
    // when the level field has no focus.
    FollowAnalyzer();
    if (IsOpen(AdsPanel)) {
        adPanel.Update();
    }
    // Both conditions are needed: the focus flag alone would let digits reach the field while the
    // menu panel is not open.
    if (!levelFieldFocused || !IsOpen(MenuPanel)) {
        return;
    }
    if (engine::Engine* engine = engine::Engine::Current()) {
        for (char key : engine->frameInput().keys) {
            TypeLevelDigit(key);
        }
    }
}

// Entry point for the buttons of all panels. Commands are matched as strings, and one that no
// branch knows is ignored without a message.
void DeveloperMenu::Command(const std::string& panel, const std::string& command) {
    if (panel == MenuPanel) {
        MenuCommand(command);
    } else if (panel == TuningPanel) {
        TuningCommand(command);
    } else if (panel == AnalyzerPanel) {
        AnalyzerCommand(command);
    } else if (panel == CrashPanel) {
        CrashCommand(command);
    } else if (panel == AdsPanel) {
        AdsCommand(command);
    }
}

void DeveloperMenu::AdsCommand(const std::string& command) {
    // Button names paired with the ad panel's methods. A button that needs no logic of its own
    // takes just one more row here; closing and the log switch are handled separately and are not
    // in the table.
    const std::pair<const char*, void (AdDeveloperPanelUI::*)()> buttons[] = {
        {"SwitchAllAds", &AdDeveloperPanelUI::SwitchAllAds},
        {"SwitchInterstitials", &AdDeveloperPanelUI::SwitchInterstitials},
        {"SwitchBanners", &AdDeveloperPanelUI::SwitchBanners},
        {"ShowBanner", &AdDeveloperPanelUI::ShowBanner},
        {"HideBanner", &AdDeveloperPanelUI::HideBanner},
        {"ShowMrec", &AdDeveloperPanelUI::ShowMrec},
        {"HideMrec", &AdDeveloperPanelUI::HideMrec},
        {"ShowInterstitial", &AdDeveloperPanelUI::ShowInterstitial},
        {"ShowRewarded", &AdDeveloperPanelUI::ShowRewarded},
        {"ShowIntegrationDebugger", &AdDeveloperPanelUI::ShowIntegrationDebugger}};
    if (command == CloseCommand) {
        CloseAdsPanel();
    } else if (command == "OpenLog") {
        // One button opens and closes the log.
        if (adPanel.IsLogShown()) {
            adPanel.CloseLog();
        } else {
            adPanel.OpenLog();
        }
    }
    for (const auto& [name, action] : buttons) {
        if (command == name) {
            (adPanel.*action)();
        }
    }
}

// Handles the menu's buttons. The amounts come from the parameters, or from their defaults when
// none were given, read the same way as in MenuText so that a button grants what its label shows.
void DeveloperMenu::MenuCommand(const std::string& command) {
    const DeveloperMenuParameters p = services.parameters ? *services.parameters
                                                          : DeveloperMenuParameters{};
    // Pressing any other button takes the focus from the level field. The erase command also
    // passes through here, which is why it sets the focus again below.
    if (command != "FocusLevelField") {
        levelFieldFocused = false;
    }
    if (command == CloseCommand) {
        CloseDeveloperMenu();
    } else if (command == "AddGoldButton") {
        (void)AddGoldButton(p.goldAmount);
    } else if (command == "AddHammerButton") {
        (void)AddHammerButton(p.hammerAmount);
    } else if (command == "AddGoldenHammerButton") {
        (void)AddGoldenHammerButton(p.goldenHammerAmount);
    } else if (command == "AddGemButton") {
        (void)AddGemButton(p.gemAmount);
    } else if (command == "AddRVSkipButton") {
        (void)AddRVSkipButton(p.rvSkipAmount);
    } else if (command == "AddBlockPlacerButton") {
        (void)AddBlockPlacerButton(p.blockPlacerAmount);
    } else if (command == "AddLetterIndicatorButton") {
        (void)AddLetterIndicatorButton(p.letterIndicatorAmount);
    } else if (command == "AddFreezeTimeButton") {
        (void)AddFreezeTimeButton(p.freezeTimeAmount);
    } else if (command == "AddOneLife") {
        AddOneLife(p.livesAmount);
    } else if (command == "AddInfiniteLive") {
        AddInfiniteLive(p.infiniteLivesSeconds);
    } else if (command == "StartRace") {
        (void)StartRaceButton();
    } else if (command == "CollectRace") {
        CollectRaceButton();
    } else if (command == "FocusLevelField") {
        levelFieldFocused = true;
    } else if (command == "EraseLevelDigit") {
        EraseLevelDigit();
        levelFieldFocused = true;
    } else if (command == "LoadLevelFromInputField") {
        const int before = SavedLevelIndex();
        LoadLevelFromInputField();
        // An unchanged index is not enough to skip playing: with 11 saved and "12" typed nothing
        // changes, yet the level should start. Only an empty field with an unchanged index does
        // nothing.
        if (SavedLevelIndex() != before || !levelInputField.empty()) {
            PlaySavedLevel();
        }
    } else if (command == "Prev.LevelOption") {
        // This can pass -1, and the next step can pass the list's size; SelectLevelOption wraps
        // both.
        SelectLevelOption(levelDropdown.selected - 1);
    } else if (command == "Next.LevelOption") {
        SelectLevelOption(levelDropdown.selected + 1);
    } else if (command == "PlayLevelOption") {
        PlaySavedLevel();
    } else if (command == "OpenSettingsPanel") {
        OpenSettingsPanel();
    } else if (command == "DisplayLevelAnalyzer") {
        DisplayLevelAnalyzer();
    } else if (command == "OpenCrashPanel") {
        OpenCrashPanel();
    } else if (command == "OpenAdsPanel") {
        OpenAdsPanel();
    }
}

// Commands have the form "Next.SnapPercent": the verb says what to do and the name picks the
// setting. Unknown names are ignored, and closing works even without a tuning menu.
void DeveloperMenu::TuningCommand(const std::string& command) {
    if (command == CloseCommand) {
        CloseSettingSPanel();
        return;
    }
    if (!tuning) {
        return;
    }
    const auto [verb, name] = Split(command);
    const auto type = TuningType(name);
    if (!type) {
        return;
    }
    // The haptic type has its own dropdown and wraps around: with 3 options and the first
    // selected, a step back gives ((0 - 1) % 3 + 3) % 3 = 2. Any verb other than "Next" steps
    // back.
    if (*type == DebugSettingType::ItemPlacementHapticType) {
        const auto& dropdown = tuning->ItemPlacementHapticDropdown();
        const int count = static_cast<int>(dropdown.options.size());
        const int step = verb == "Next" ? 1 : -1;
        tuning->OnItemPlacementHapticTypeUpdated(((dropdown.selected + step) % count + count) % count);
        return;
    }
    if (verb == "Toggle") {
        tuning->SetToggle(*type, !tuning->Toggle(*type));
        return;
    }
    const auto& dropdown = tuning->FloatDropdown(*type);
    const int last = static_cast<int>(dropdown.options.size()) - 1;
    // Values stop at the ends and do not wrap: with 5 options and index 4 selected, "Next" is held
    // at 4. The check below then skips SelectOption, as nothing has changed.
    const int next = std::clamp(dropdown.selected + (verb == "Next" ? 1 : -1), 0, last);
    if (next != dropdown.selected) {
        tuning->SelectOption(*type, next);
    }
}

void DeveloperMenu::AnalyzerCommand(const std::string& command) {
    auto* a = analyzer.Get();
    if (a == nullptr) {
        return;
    }
    // Rounds the page count up, so a partly filled last page counts: with 20 lines per page, 41
    // lines give (41 + 19) / 20 = 3. Empty output still has one page, which keeps the upper limit
    // for "Next.Page" at 0 or more.
    const int pages = std::max<int>(
        1, (static_cast<int>(Lines(a->OutputText()).size()) + AnalyzerPageLines - 1) /
               AnalyzerPageLines);
    if (command == CloseCommand) {
        // A running analysis cannot be closed from its panel; the press is dropped.
        if (!a->IsAnalyzing()) {
            a->CloseLevelAnalyzer();
        }
    } else if (command == "StartAnalyzing") {
        // The new run replaces what is being read, so reading starts from the first page again.
        analyzerPage = 0;
        a->StartAnalyzing();
    } else if (command == "Prev.Page") {
        analyzerPage = std::max(0, analyzerPage - 1);
    } else if (command == "Next.Page") {
        analyzerPage = std::min(pages - 1, analyzerPage + 1);
    }
}

void DeveloperMenu::CrashCommand(const std::string& command) {
    auto* crashes = crashControl.Get();
    if (crashes == nullptr) {
        return;
    }
    if (command == CloseCommand) {
        CloseCrashPanel();
    } else if (command == "Prev.Kind") {
        // At either end this asks for an index outside the kinds. Text uses the selected kind
        // directly as a vector index, so SelectKind has to leave a valid one behind.
        crashes->SelectKind(crashes->SelectedKind() - 1);
    } else if (command == "Next.Kind") {
        crashes->SelectKind(crashes->SelectedKind() + 1);
    } else if (command == "ForceCrash") {
        crashes->ForceCrash();
    } else if (command == "ForceNative") {
        crashes->ForceNative();
    } else if (command == "ForceNullref") {
        crashes->ForceNullref();
    } else if (command == "ForcePiggyBankException") {
        crashes->ForcePiggyBankException();
    } else if (command == "ForcePiggyBankUIException") {
        crashes->ForcePiggyBankUIException();
    } else if (command == "ForceFakeRaceException") {
        crashes->ForceFakeRaceException();
    }
}

// Supplies the text of a panel's slot on demand and changes nothing. A slot that is not known
// yields empty text, not an error.
std::string DeveloperMenu::Text(const std::string& panel, const std::string& slot) const {
    if (panel == MenuPanel) {
        return MenuText(slot);
    }
    if (panel == TuningPanel) {
        return TuningText(slot);
    }
    if (panel == AnalyzerPanel) {
        return AnalyzerText(slot);
    }
    if (panel == AdsPanel) {
        if (slot != "log") {
            return adPanel.Display(slot);
        }
        const std::vector<std::string> lines = Lines(adPanel.Display("log"));
        std::string text;
        // Only the newest AdLogLines lines are shown: with 50 lines and a limit of 30, output
        // starts at index 20. The size is compared first because the unsigned subtraction would
        // wrap around for a shorter log.
        const std::size_t first = lines.size() > AdLogLines ? lines.size() - AdLogLines : 0;
        for (std::size_t i = first; i < lines.size(); ++i) {
            text += lines[i] + "\n";
        }
        return text;
    }
    if (panel == CrashPanel && slot == "Value.Kind") {
        auto* crashes = crashControl.Get();
        return crashes != nullptr
                   ? CrashControl::CrashKindNames()[static_cast<std::size_t>(crashes->SelectedKind())]
                   : std::string();
    }
    return {};
}

std::string DeveloperMenu::MenuText(const std::string& slot) const {
    const DeveloperMenuParameters p = services.parameters ? *services.parameters
                                                          : DeveloperMenuParameters{};
    const auto [kind, name] = Split(slot);
    // The part after the dot is the button's command name, so "Amount.AddGoldButton" labels the
    // button that sends "AddGoldButton". A renamed command has to be changed here too.
    if (kind == "Amount") {
        const std::pair<const char*, int> amounts[] = {
            {"AddGoldButton", p.goldAmount},
            {"AddHammerButton", p.hammerAmount},
            {"AddGoldenHammerButton", p.goldenHammerAmount},
            {"AddGemButton", p.gemAmount},
            {"AddRVSkipButton", p.rvSkipAmount},
            {"AddBlockPlacerButton", p.blockPlacerAmount},
            {"AddLetterIndicatorButton", p.letterIndicatorAmount},
            {"AddFreezeTimeButton", p.freezeTimeAmount},
            {"AddOneLife", p.livesAmount}};
        for (const auto& [operation, amount] : amounts) {
            if (name == operation) {
                return "+" + std::to_string(amount);
            }
        }
        if (name == "AddInfiniteLive") {
            // Whole minutes only: 900 seconds show as "15m", and 90 seconds as "1m".
            return std::to_string(p.infiniteLivesSeconds / 60) + "m";
        }
        return {};
    }
    if (slot == "LevelField") {
        // The bar stands for the text cursor while the field has the focus; it is never part of
        // levelInputField itself.
        return levelInputField + (levelFieldFocused ? "|" : "");
    }
    if (slot == "Value.LevelOption") {
        return levelDropdown.options.empty()
                   ? std::string()
                   : levelDropdown.options[static_cast<std::size_t>(levelDropdown.selected)];
    }
    if (slot == "ABGroup") {
        return abGroup.groupDisplayer().empty() ? std::string("-") : abGroup.groupDisplayer();
    }
    if (slot == "TestDevice") {
        auto* infra = GameSystems::Infra();
        if (infra == nullptr || !infra->DeveloperSystem) {
            return "-";
        }
        const std::string id = infra->DeveloperSystem->GetAdvertiserID();
        return fmt::format("Registered test device: {}\nAdvertising id: {}",
                           infra->DeveloperSystem->IsTestDevice() ? "yes" : "no",
                           id.empty() ? std::string("none") : id);
    }
    if (slot == "Balances") {
        auto* moneta = GameSystems::Moneta();
        auto* core = GameSystems::Core();
        auto* flow = GameSystems::Flux();
        // Each part is added only if its system is there, so early in the start-up the line can be
        // short or empty.
        std::string text;
        if (moneta != nullptr && moneta->MultipleCurrencySystem) {
            const auto& wallet = *moneta->MultipleCurrencySystem;
            text += fmt::format("Coins {}   Gems {}   Hammers {}", wallet.GetCurrencyBalance("coin"),
                                wallet.GetCurrencyBalance("gem"), wallet.GetCurrencyBalance("hammer"));
        }
        if (core != nullptr && core->PlayerLivesSystem && core->PlayerLivesSystem->IsInitialized()) {
            text += fmt::format("   Lives {}/{}", core->PlayerLivesSystem->CurrentLives(),
                                core->PlayerLivesSystem->MaxLives());
            if (core->PlayerLivesSystem->InfiniteLivesModeActive()) {
                text += " (infinite)";
            }
        }
        if (flow != nullptr) {
            text += fmt::format("   Level {}", flow->StandardLevelNumber());
        }
        return text;
    }
    return {};
}

std::string DeveloperMenu::TuningText(const std::string& slot) const {
    if (!tuning) {
        return {};
    }
    const auto [kind, name] = Split(slot);
    const auto type = TuningType(name);
    if (!type) {
        return {};
    }
    // This comes before the look at the slot's kind, because the haptic type is read from its own
    // dropdown and not through Toggle or FloatDropdown.
    if (*type == DebugSettingType::ItemPlacementHapticType) {
        const auto& dropdown = tuning->ItemPlacementHapticDropdown();
        return dropdown.options[static_cast<std::size_t>(dropdown.selected)];
    }
    if (kind == "Toggle") {
        return tuning->Toggle(*type) ? "ON" : "OFF";
    }
    const auto& dropdown = tuning->FloatDropdown(*type);
    return dropdown.options.empty() ? std::string()
                                    : dropdown.options[static_cast<std::size_t>(dropdown.selected)];
}

std::string DeveloperMenu::AnalyzerText(const std::string& slot) const {
    auto* a = analyzer.Get();
    if (a == nullptr) {
        return {};
    }
    if (slot == "Progress") {
        return a->ProgressText();
    }
    const std::vector<std::string> lines = Lines(a->OutputText());
    // Must stay the same formula as in AnalyzerCommand, or the buttons and the shown page count
    // would disagree.
    const int pages =
        std::max<int>(1, (static_cast<int>(lines.size()) + AnalyzerPageLines - 1) / AnalyzerPageLines);
    // The output can have become shorter since the page was chosen, so the page is limited for
    // display; analyzerPage itself is left alone in this const method.
    const int page = std::min(analyzerPage, pages - 1);
    if (slot == "Value.Page") {
        return fmt::format("{}/{}", page + 1, pages);
    }
    if (slot == "Output") {
        std::string text;
        const auto first = static_cast<std::size_t>(page * AnalyzerPageLines);
        for (std::size_t i = first; i < lines.size() && i < first + AnalyzerPageLines; ++i) {
            // The fonts have no tab glyph: a phase line's indent is drawn as spaces.
            std::string line = lines[i];
            // The search resumes where the tab was; spaces stand there now, so the loop moves on
            // to the next tab and ends when there is none.
            for (std::size_t tab = line.find('\t'); tab != std::string::npos;
                 tab = line.find('\t', tab)) {
                line.replace(tab, 1, "    ");
            }
            text += line + "\n";
        }
        return text;
    }
    return {};
}

// Slots are visible unless a rule here hides them, so a new slot needs an entry only if it should
// disappear at times.
bool DeveloperMenu::Shown(const std::string& panel, const std::string& slot) const {
    if (panel == MenuPanel && slot == "LevelFieldHint") {
        return levelInputField.empty() && !levelFieldFocused;
    }
    if (panel == TuningPanel && tuning) {
        const auto [kind, name] = Split(slot);
        if (kind == "On") {
            const auto type = TuningType(name);
            // An "On" slot with an unknown setting name is hidden. When tuning is null this block
            // is skipped and the slot falls through to the visible default.
            return type && tuning->Toggle(*type);
        }
    }
    if (panel == AdsPanel && slot == "LogFrame") {
        return adPanel.IsLogShown();
    }
    if (panel == AnalyzerPanel) {
        auto* a = analyzer.Get();
        if (a == nullptr) {
            return false;
        }
        if (slot == "ProgressBar") {
            return a->IsProgressBarShown();
        }
        if (slot == "AnalyseButton") {
            return a->IsAnalyseButtonShown();
        }
    }
    return true;
}

}  // namespace korvel::Plovets::DeveloperMenu
