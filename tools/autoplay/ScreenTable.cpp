// The screen rows of the automatic player, topmost first.
#include "tools/autoplay/ScreenTable.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Init/GameSystems.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelState.h"
#include "game/UI/Elements/Ftue/FtueScreen.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UiMain.h"
#include "game/UI/Views/FtueView.h"

namespace korvel::Plovets::Tools::Autoplay {

namespace {

// Works out which screen of the running game is on top by asking the live UI whether each element
// in an ordered table is active; the first open row wins. When no row is open, the search falls
// back to the names declared in the UI settings, then to the game flow state, which is how the
// bookstore is told apart from nothing at all. The same rows answer whether the board is covered,
// together with the tutorial overlays. The rows and flows are filled in once by the constructor
// and only read afterwards, so the answers change with the game and not with the table.
korvel::Commons::Sorbel::Sorbel* Root() {
    auto* ui = engine::Object::FindObjectOfType<UI::PlovetsUiInitializer>(true);
    if (ui == nullptr || ui->GetUiMain() == nullptr || !ui->GetUiMain()->IsInitialized())
        return nullptr;
    return ui->Sorbel();
}

// A missing UI root counts as closed, so callers may ask at any moment of the launch without
// checking first.
bool IsOpen(const std::string& element) {
    auto* root = Root();
    return root != nullptr && root->IsActive(element);
}

// Open all the time, or only furniture of the screens below them: never a screen of their own.
const std::set<std::string>& Furniture() {
    // Only the search for unknown elements reads this set. An element that stays open and has
    // neither a row nor an entry here would be reported as "(unknown: ...)" and keep Recognise
    // from ever answering Bookstore.
    static const std::set<std::string> furniture{
        "FtueScreen",         "TopIndicatorsPanel",     "BannerBackgroundScreen",
        "PoolableUIDisplayPanel", "MrecBackgroundPanel", "RVSkipFeedbackDisplayPanel",
        "NavigationBarPanel", "SideMenuPanel",          "LeftSideMenuPanel",
        "RightSideMenuPanel", "BoosterScreen",          "FakeRacePanel",
        "PlaceholderScreen",  "PlaneModeBlocker",      "OfferScreen"};
    return furniture;
}

// Every element the game's UI declares, for naming an open one the table does not know.
std::vector<std::string> DeclaredElements() {
    std::vector<std::string> names;
    // The names keep the order of the file, and that order decides which one is reported when
    // several unknown elements are open.
    const auto settings = engine::JsonSettingsReader::ParseFile(
        std::filesystem::path(engine::Application::assetsPath()) / "Settings" / "UiSettings.json");
    for (const auto& element : settings["Elements"])
        names.push_back(element["Name"].get<std::string>());
    return names;
}

// The core and its level manager may both be absent, which counts as not playing; so does every
// level state other than Started.
bool LevelPlayed() {
    auto* core = Init::GameSystems::Core();
    auto* manager = core != nullptr ? core->LevelManager.get() : nullptr;
    return manager != nullptr &&
           manager->State() == CoreGameplay::Systems::LevelManagers::LevelState::Started;
}

}  // namespace

ScreenTable::ScreenTable() {
    // Words are matched whole, and a capital after a small letter starts a new one: "NoThanks"
    // splits into "no thanks" while "nothanks" stays one word, so both spellings are listed.
    const std::vector<std::string> close{"close", "no thanks", "nothanks", "later", "back"};
    // The order is part of the data. With SettingsPanel and HomeScreen both open, the scan meets
    // SettingsPanel first and answers that, so a panel must stand before the screen it opens over.
    // LevelScreen is last and must not cover the board, or BoardCovered would hold throughout
    // play.
    rows_ = {
        {"ConsentDialog", {"continue", "accept", "agree"}, {}, true},
        {"StoreDialog", {"buy", "confirm", "purchase"}, {"cancel"}, true},
        {"LaunchScreen", {}, {}, true},
        {"HouseAdScreen", {"close", "skip"}, {}, true},
        {"AdOverlayScreen", {"close", "skip"}, {}, true},
        {"InputBlockerPanel", {}, {}, true},
        {"LevelLoadingScreen", {}, {}, true},
        {"CharacterDialogPanel", {"next", "continue", "ok"}, {}, true},
        {"EditModeUnlockWarningDialog", {"ok", "close"}, {}, true},
        {"ShopPurchaseCompletedPopup", {"claim", "collect", "ok", "close"}, {}, true},
        {"SectionCompletePanel", {"claim", "collect", "continue"}, {}, true},
        {"ExtraTimeOfferPopup", {"close", "no"}, {"buy", "coin", "150"}, true},
        {"LifeLossWarningPopup", {"stay", "continue", "play", "close"}, {"quit", "leave"}, true},
        {"SkipLevelPopup", close, {}, true},
        {"CoinOfferPopup", close, {}, true},
        {"NoAdsOfferPopup", close, {}, true},
        {"GoldOfferPopup", close, {}, true},
        {"GoldenHammerOfferPopup", close, {}, true},
        {"LivesPopup", close, {}, true},
        {"LevelPausePanel", {"resume", "close"}, {}, true},
        {"ObjectSelectionPanel", {"option", "place"}, {}, false},
        {"TasksPanel", {"complete", "close"}, {}, false},
        {"IdleCoinGeneratorPanel", {"collect", "close"}, {}, false},
        {"PiggyBankPanel", close, {}, false},
        {"DailyLevelSuccessPanel", {"continue", "close"}, {}, false},
        {"DailyLevelFailurePanel", {"close"}, {}, false},
        {"DailyLevelsPanel", close, {}, false},
        {"BookQuestsSuccessPanel", {"close"}, {}, false},
        {"BookQuestsPanel", close, {}, false},
        {"EventsPanel", close, {}, false},
        {"SettingsPanel", close, {}, false},
        {"ShopPanel", {"home", "close"}, {}, false},
        {"LevelFailureScreen", {"try again", "retry", "again"}, {"home"}, true},
        {"LevelSuccessScreen", {"collect", "claim", "next", "level"}, {"home"}, true},
        // The bookstore's home: the next level, unless the player builds first (see the player).
        {"HomeScreen", {"play"}, {"tasks"}, false},
        {"LevelScreen", {}, {}, false},
    };
    // The values are answers of Recognise, not just element names. Level flows list both Level and
    // "LevelScreen" because the one open element gives either answer, depending on whether the
    // level has started.
    flows_ = {
        {"FIRST_DRAG", {Level, "LevelScreen"}},
        {"BOOSTER_BLOCK_PLACER", {Level, "LevelScreen"}},
        {"BOOSTER_LETTER_INDICATOR", {Level, "LevelScreen"}},
        {"BOOSTER_EXTRA_TIME", {Level, "LevelScreen"}},
        {"BOOSTER_FREEZE_TIME", {Level, "LevelScreen"}},
        {"SUCCESS_COLLECTION", {"LevelSuccessScreen"}},
        {"FIRST_BOOKSTORE",
         {"HomeScreen", "TasksPanel", "ObjectSelectionPanel", Bookstore}},
        {"SECTION_COMPLETE",
         {"HomeScreen", "SectionCompletePanel", Bookstore}},
        {"CASH_REGISTER",
         {"HomeScreen", "IdleCoinGeneratorPanel", Bookstore}},
    };
}

std::string ScreenTable::Recognise(bool beneathTutorial) const {
    // Without this test every element would look closed during launch and the scan would run on to
    // the fallbacks below.
    if (Root() == nullptr)
        return "LaunchScreen";
    for (const auto& row : rows_) {
        // Only the tutorial dialog's own row is passed over; any other open row still wins in its
        // usual order.
        if (!IsOpen(row.element) || (beneathTutorial && row.element == TutorialDialog))
            continue;
        if (row.element == "LevelScreen")
            return LevelPlayed() ? Level : "LevelScreen";
        return row.element;
    }
    // The settings file is read the first time no row is open, and the list is kept for later
    // calls.
    static const std::vector<std::string> declared = DeclaredElements();
    for (const auto& name : declared) {
        // The Row test also matters beneath a tutorial: the dialog skipped above is still open and
        // would otherwise come back here as unknown.
        if (Furniture().count(name) == 0 && Row(name) == nullptr && IsOpen(name))
            return "(unknown: " + name + ")";
    }
    // The bookstore without a panel has no open row to go by, so it is inferred from the flow
    // state.
    auto* flux = Init::GameSystems::Flux();
    if (flux != nullptr && flux->GameFlow() == Gameflow::GameFlowState::MetaLoaded)
        return Bookstore;
    return "(nothing)";
}

// Answers such as "Level", "Bookstore" and "(nothing)" are not elements and give null, so callers
// must check. The pointer leads into the table and lives no longer than it.
const ScreenRow* ScreenTable::Row(const std::string& screen) const {
    for (const auto& row : rows_) {
        if (row.element == screen)
            return &row;
    }
    return nullptr;
}

// Looks at every covering row rather than at the top screen alone: with ShopPanel open over
// LevelFailureScreen, Recognise answers ShopPanel, yet the board counts as covered.
bool ScreenTable::BoardCovered() const {
    for (const auto& row : rows_) {
        if (row.coversBoard && IsOpen(row.element))
            return true;
    }
    auto* ui = engine::Object::FindObjectOfType<UI::PlovetsUiInitializer>(true);
    if (ui == nullptr || ui->GetUiMain() == nullptr || !ui->GetUiMain()->GetFtueView())
        return false;
    auto* screen = ui->GetUiMain()->GetFtueView()->Screen();
    // An overlay object may exist while hidden, so being active in the hierarchy decides, and
    // either overlay is enough.
    return screen != nullptr &&
           ((screen->selectiveOverlay.Get() != nullptr &&
             screen->selectiveOverlay.Get()->activeInHierarchy()) ||
            (screen->cinematicOverlay.Get() != nullptr &&
             screen->cinematicOverlay.Get()->activeInHierarchy()));
}

std::set<std::string> ScreenTable::ScreensOfFlow(const std::string& flow) const {
    // Looked up with find because indexing a map would add the missing flow, which a const method
    // cannot do.
    const auto found = flows_.find(flow);
    return found != flows_.end() ? found->second : std::set<std::string>{};
}

}  // namespace korvel::Plovets::Tools::Autoplay
