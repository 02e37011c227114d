// The developer menu in the running game, headless, through its key and real pointer presses:
// in a developer build it grants coins through the wallet, jumps to a typed level, shows the
// level analyser's answer and tunes a live value; a program that is a release build has no
// menu, no key and no panels to open.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "commons/fakeracesystem/FakeRacePersistenceData.h"
#include "commons/fakeracesystem/FakeRaceSystem.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "commons/sorbel/Elements/UiElement.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModule.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/CoreGameplay/PersistenceData.h"
#include "game/DeveloperMenu/DeveloperMenu.h"
#include "game/DeveloperMenu/DeveloperMenuButton.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UIElementNames.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/LevelFlow.h"
#include "tests/game/support/UiClick.h"

namespace {

using korvel::Commons::Persistence;
using korvel::Plovets::DeveloperMenu::DeveloperMenu;
using korvel::Plovets::DeveloperMenu::DeveloperMenuButton;
using korvel::Plovets::Infrastructure::BuildKind;
using korvel::Plovets::Infrastructure::DebugSettingType;
using korvel::Plovets::Init::GameSystems;
namespace Names = korvel::Plovets::UI::UIElementNames;

// Each test launches a game of its own from the temporary settings that the constructor prepares,
// then works it through keys and presses on named parts of panels.
class DeveloperMenuGameTest : public ::testing::Test {
protected:
    // Runs before Launch, so the changed settings are on disk when the game starts and reads them.
    DeveloperMenuGameTest() {
        // The player's A/B group comes from the remote values.
        const auto values = settings.Path() / "RemoteValues.json";
        std::ofstream(values) << R"({"Utility.ABTest.GroupName": "GroupB"})";
        const auto support = settings.Path() / "SupportSystemParameters.json";
        std::ifstream in(support);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string empty = "\"ValuesFile\": \"\"";
        // The empty entry is replaced by the path of the values file. The search text must match
        // the file exactly, spacing included: if it is not found, replace gets npos as its
        // position and throws std::out_of_range.
        text.replace(text.find(empty), empty.size(), "\"ValuesFile\": \"" + values.string() + "\"");
        std::ofstream(support) << text;
    }
    // The build kind has to be set before the launch. The wait then covers both the launch screen
    // and the level, so a test begins with nothing on top of the game. A failed ASSERT here leaves
    // only Launch, not the test.
    void Launch(BuildKind build) {
        run.build = build;
        run.Launch();
        // The level manager can still be null in the first frames, so it is checked before it is
        // asked anything.
        ASSERT_TRUE(RunUntil([] {
            auto* manager = game_test::RunningLevelManager();
            return game_test::LaunchScreenClosed() && manager != nullptr &&
                   manager->IsLevelLoaded();
        }));
    }
    template <class Condition>
    bool RunUntil(Condition done, int maxFrames = 1200) {
        return run.RunUntil(done, maxFrames);
    }
    void Frames(int count) { run.Frames(count); }
    korvel::Commons::Sorbel::Sorbel& Ui() {
        return *engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true)
                    ->Sorbel();
    }
    // The key is only queued here; the two frames give the game time to take it and act on it.
    void PressKey(char key) {
        platform.QueueKey(key);
        Frames(2);
    }
    // A part of an open panel by its object's name (buttons are named after their command),
    // then an optional path below it: "SnapToggle/Switch".
    engine::GameObject* Part(const char* panel, const std::string& path) {
        // Only the first open element of that id is searched. A closed panel gives null, which
        // Press reports as a failure and TextOf as missing text.
        const auto open = Ui().OpenElements(panel);
        if (open.empty())
            return nullptr;
        // "SnapToggle/Switch" splits into the name "SnapToggle" and the path "Switch". Without a
        // slash, find gives npos and substr returns the whole text.
        const auto slash = path.find('/');
        const std::string name = path.substr(0, slash);
        // The name may sit at any depth of the panel, and the first match decides. If the path
        // below that match leads nowhere the answer is null; later parts of the same name are not
        // tried.
        for (auto* rect : open.front()->gameObject().GetComponentsInChildren<engine::RectTransform>()) {
            if (rect->gameObject().name() != name)
                continue;
            if (slash == std::string::npos)
                return &rect->gameObject();
            auto* below = rect->transform().Find(path.substr(slash + 1));
            return below != nullptr ? &below->gameObject() : nullptr;
        }
        return nullptr;
    }
    // The text may be on the part itself or below it. A missing part or text gives a marker
    // string, so a comparison fails with something readable and nothing is dereferenced through
    // null.
    std::string TextOf(const char* panel, const std::string& name) {
        auto* part = Part(panel, name);
        auto* text = part != nullptr ? part->GetComponentInChildren<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<missing>");
    }
    // Presses the middle of a panel's part as the player's pointer would.
    void Press(const char* panel, const std::string& name) {
        // The part is checked before it is dereferenced. The failure leaves only this helper, so
        // the test goes on and its next expectation may fail as well.
        engine::GameObject* part = Part(panel, name);
        ASSERT_NE(part, nullptr) << name << " of " << panel;
        game_test::ClickUi(*engine, platform, part->transform());
    }
    DeveloperMenu* Menu() { return engine::Object::FindObjectOfType<DeveloperMenu>(true); }

    // Must stay the first member: the references below bind to its parts, and members are
    // initialised in the order in which they are declared.
    game_test::GameRun run;
    game_test::TempFolder& settings = run.settings;
    engine::HeadlessPlatform& platform = run.platform;
    std::unique_ptr<Persistence>& store = run.store;
    std::unique_ptr<engine::Engine>& engine = run.engine;
};

TEST_F(DeveloperMenuGameTest, GrantsCoinsThroughTheWalletAndJumpsToATypedLevel) {
    Launch(BuildKind::Developer);
    auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
    // Both balances are noted first and the later checks are relative to them, so the amounts a
    // new player starts with do not matter.
    const int coins = wallet.GetCurrencyBalance("coin");
    const int gems = wallet.GetCurrencyBalance("gem");
    PressKey(DeveloperMenuButton::Key);
    ASSERT_TRUE(Ui().IsActive(Names::DeveloperMenuPanel));
    EXPECT_THAT(TextOf(Names::DeveloperMenuPanel, "Balances"),
                ::testing::HasSubstr("Coins " + std::to_string(coins)));
    EXPECT_EQ(TextOf(Names::DeveloperMenuPanel, "ABGroupChip/Group"),
              "<color=#00FFFFFF>GroupB</color>");

    Press(Names::DeveloperMenuPanel, "AddGoldButton");
    Press(Names::DeveloperMenuPanel, "AddGemButton");
    EXPECT_EQ(wallet.GetCurrencyBalance("coin"), coins + 500);
    EXPECT_EQ(wallet.GetCurrencyBalance("gem"), gems + 50);
    EXPECT_THAT(TextOf(Names::DeveloperMenuPanel, "Balances"),
                ::testing::HasSubstr("Coins " + std::to_string(coins + 500)));

    // Digits typed while the field has the focus; a press elsewhere ends the typing.
    Press(Names::DeveloperMenuPanel, "Field");
    // 5, 7 and 9 make "579", and the erase button takes off the last digit, which leaves "57". The
    // press on that button also takes the focus from the field.
    PressKey('5');
    PressKey('7');
    PressKey('9');
    Press(Names::DeveloperMenuPanel, "EraseLevelDigit");
    EXPECT_EQ(Menu()->LevelInputText(), "57");
    Press(Names::DeveloperMenuPanel, "LoadLevelFromInputField");
    // The typed level number counts from 1 and the saved index from 0, so level 57 is stored as
    // 56.
    EXPECT_EQ(store->GetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 0), 56);
    EXPECT_FALSE(Ui().IsActive(Names::DeveloperMenuPanel)) << "the menu gives way to the level";
    // The level that ran before may still count as loaded for a while, so the wait asks for the
    // new index as well.
    ASSERT_TRUE(RunUntil([] {
        auto* manager = game_test::RunningLevelManager();
        return manager->IsLevelLoaded() && manager->GetLevelParameters().levelIndex == 56;
    }));
    EXPECT_EQ(GameSystems::Flux()->StandardLevelNumber(), 57);
}

TEST_F(DeveloperMenuGameTest, ShowsTheAnalyserAnswerAndTunesALiveValue) {
    Launch(BuildKind::Developer);
    PressKey(DeveloperMenuButton::Key);
    Press(Names::DeveloperMenuPanel, "OpenSettingsPanel");
    ASSERT_TRUE(Ui().IsActive(Names::DeveloperTuningPanel));
    auto& values = *GameSystems::Infra()->DebugSettingSystem;
    // The value and the shown text are both noted before the press. The test then asks only that
    // the value grows and the text changes, so it does not depend on the size of a step.
    const float snap = values.GetCurrentFloatSetting(DebugSettingType::SnapPercent);
    const std::string shown = TextOf(Names::DeveloperTuningPanel, "SnapPercent/Track/Value");
    Press(Names::DeveloperTuningPanel, "SnapPercent/Track/Next");
    EXPECT_GT(values.GetCurrentFloatSetting(DebugSettingType::SnapPercent), snap);
    EXPECT_NE(TextOf(Names::DeveloperTuningPanel, "SnapPercent/Track/Value"), shown);
    // The expected state is the opposite of what is found here, so the check holds whichever way
    // the setting starts: if it was on, the switch must read "OFF".
    const bool pages = values.GetCurrentBoolSetting(DebugSettingType::PageCountIndicator);
    Press(Names::DeveloperTuningPanel, "PageCountIndicator/Switch");
    EXPECT_EQ(values.GetCurrentBoolSetting(DebugSettingType::PageCountIndicator), !pages);
    EXPECT_EQ(TextOf(Names::DeveloperTuningPanel, "PageCountIndicator/Switch/State"),
              pages ? "OFF" : "ON");
    Press(Names::DeveloperTuningPanel, "CloseButton");
    ASSERT_FALSE(Ui().IsActive(Names::DeveloperTuningPanel));

    // The ad panel switches all ads off and back through the forced-ad controller.
    Press(Names::DeveloperMenuPanel, "OpenAdsPanel");
    ASSERT_TRUE(Ui().IsActive(Names::AdDeveloperPanel));
    auto& forced = *GameSystems::Moneta()->ForcedAdController;
    // Pressed twice, the switch has to return to its starting state. This also leaves the ads as
    // they were for the rest of the test.
    const bool adsOn = forced.AdsState();
    Press(Names::AdDeveloperPanel, "SwitchAllAds");
    EXPECT_EQ(forced.AdsState(), !adsOn);
    EXPECT_EQ(TextOf(Names::AdDeveloperPanel, "SwitchAllAds/Value"), adsOn ? "OFF" : "ON");
    Press(Names::AdDeveloperPanel, "SwitchAllAds");
    EXPECT_EQ(forced.AdsState(), adsOn);
    Press(Names::AdDeveloperPanel, "CloseButton");
    ASSERT_FALSE(Ui().IsActive(Names::AdDeveloperPanel));

    Press(Names::DeveloperMenuPanel, "DisplayLevelAnalyzer");
    // The analyser's panel may open some frames after the press, hence the wait; by then the menu
    // must have closed.
    ASSERT_TRUE(RunUntil([&] { return Ui().IsActive(Names::LevelAnalyzerPanel); }, 600));
    EXPECT_FALSE(Ui().IsActive(Names::DeveloperMenuPanel));
    EXPECT_THAT(TextOf(Names::LevelAnalyzerPanel, "Console"), ::testing::HasSubstr("Area Borders:"));
    Press(Names::LevelAnalyzerPanel, "StartAnalyzing");
    // The analysis runs on over several frames. Once it is done, two more frames let the panel
    // show the answer before its text is read.
    ASSERT_TRUE(RunUntil([&] { return !Menu()->Analyzer().IsAnalyzing(); }, 600));
    Frames(2);
    const std::string answer = TextOf(Names::LevelAnalyzerPanel, "Console");
    // The answer for this level is a staging overflow, which the console must show at the very
    // start of its text. Turning the page then brings up a text that names the level.
    EXPECT_THAT(answer, ::testing::StartsWith("<color=red>Level Staging Area Overflow Detected:"));
    EXPECT_THAT(answer, ::testing::HasSubstr("LO Index:"));
    Press(Names::LevelAnalyzerPanel, "Page/Track/Next");
    EXPECT_THAT(TextOf(Names::LevelAnalyzerPanel, "Console"), ::testing::HasSubstr("Level: "));

    Press(Names::LevelAnalyzerPanel, "CloseButton");
    // Closing the analyser leads back to the menu, and the game must have a loaded level again
    // afterwards.
    ASSERT_TRUE(RunUntil([&] { return Ui().IsActive(Names::DeveloperMenuPanel); }, 600));
    EXPECT_FALSE(Ui().IsActive(Names::LevelAnalyzerPanel));
    EXPECT_TRUE(RunUntil([] { return game_test::RunningLevelManager()->IsLevelLoaded(); }, 600));
}

// The game's start-up leaves the race alone; the menu starts one over the game's wallet, save
// and level results, real level wins carry it to its end and the menu collects the winner's
// rewards.
TEST_F(DeveloperMenuGameTest, StartsARaceThatRealLevelWinsCarryToItsRewards) {
    using korvel::Commons::FakeRaceSystem::RaceState;
    // The unlock level, number of wins, cost and rewards are read from the game's own settings
    // file, so new tuning there does not need new numbers here. Only the first template is used.
    const auto race = engine::JsonSettingsReader::ParseFile(
        std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" /
        "FakeRaceSystemParameters.json")["raceTemplates"]["templates"][0];
    const std::string unlock = race["unlockCriteria"]["unlockCriteria"];
    // The level is the number after the first underscore, so a text ending in "_12" gives 12. stoi
    // throws if no number follows.
    const int unlockLevel = std::stoi(unlock.substr(unlock.find('_') + 1));
    const int target = race["parameters"]["targetCount"];
    // The first race of a day costs its own admission.
    const int admission = race["parameters"]["firstAdmissionCostPerDay"];
    const auto& firstPlace = race["parameters"]["rewardData"]["participantRewards"][0]["rewards"];
    run.EnableTutorials();
    run.build = BuildKind::Developer;
    run.Launch(unlockLevel - 1);
    ASSERT_TRUE(
        RunUntil([] { return game_test::LaunchScreenClosed() && game_test::LevelStarted(); }));
    auto& system = *GameSystems::Core()->FakeRaceSystem;
    EXPECT_FALSE(system.IsInitialized()) << "the start-up does not start the race";
    game_test::PassTheBoosterIntroduction(run, 60);

    auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
    PressKey(DeveloperMenuButton::Key);
    ASSERT_TRUE(Ui().IsActive(Names::DeveloperMenuPanel));
    // The grant comes before the balance is noted and before the race starts, so there are coins
    // to pay the admission and the difference afterwards is the admission alone.
    Press(Names::DeveloperMenuPanel, "AddGoldButton");
    const int coins = wallet.GetCurrencyBalance("coin");
    Press(Names::DeveloperMenuPanel, "StartRace");
    ASSERT_EQ(system.GetRaceState(), RaceState::OnGoing);
    EXPECT_EQ(wallet.GetCurrencyBalance("coin"), coins - admission) << "the admission is paid";
    Press(Names::DeveloperMenuPanel, "CloseButton");
    ASSERT_TRUE(RunUntil([this] { return !Ui().IsActive(Names::DeveloperMenuPanel); }, 60));

    // The next level is played only between wins. With a target of 3, that happens after the first
    // and second win but not after the third, which has to end the race.
    for (int win = 0; win < target; ++win) {
        // Adds the count of earlier wins to any failure message, since every round runs the same
        // checks.
        SCOPED_TRACE(win);
        ASSERT_TRUE(RunUntil([] { return game_test::LevelStarted(); }));
        game_test::PassTheBoosterIntroduction(run, 60);
        // Checked before each win, so a race that finished too early would be noticed in the round
        // where it happened.
        EXPECT_EQ(system.GetRaceState(), RaceState::OnGoing);
        ASSERT_TRUE(game_test::WinTheLevel(run));
        if (win + 1 < target) {
            ASSERT_TRUE(game_test::PlayTheNextLevel(run));
        }
    }
    ASSERT_TRUE(RunUntil([&] { return system.GetRaceState() == RaceState::Finished; }, 300));

    // Collected from the menu: the first place's rewards.
    std::map<std::string, int> before;
    // The balances are noted by reward name before collecting. infinite_lives is not a wallet
    // currency, so it is left out here and checked below through the lives system.
    for (const auto& reward : firstPlace) {
        const std::string name = reward["rewardName"];
        if (name != "infinite_lives")
            before[name] = wallet.GetCurrencyBalance(name);
    }
    PressKey(DeveloperMenuButton::Key);
    ASSERT_TRUE(Ui().IsActive(Names::DeveloperMenuPanel));
    Press(Names::DeveloperMenuPanel, "CollectRace");
    // Collecting closes the race, so its state goes back to not started and does not stay
    // finished.
    EXPECT_EQ(system.GetRaceState(), RaceState::NotStarted);
    for (const auto& reward : firstPlace) {
        const std::string name = reward["rewardName"];
        if (name == "infinite_lives") {
            EXPECT_TRUE(GameSystems::Core()->PlayerLivesSystem->InfiniteLivesModeActive());
        } else {
            EXPECT_EQ(wallet.GetCurrencyBalance(name), before[name] + reward["amount"].get<int>())
                << name;
        }
    }
    // The game quits before the save is opened again, so the second Persistence shows what is on
    // disk and not what the running game held in memory.
    run.Quit();
    // The race's record is in the save.
    Persistence reopened(run.folder.Path());
    // The empty record is what GetData falls back on, so a result that is not null proves little.
    // It is the race data inside, which a new record lacks, that shows the save was written.
    auto saved = reopened.GetData(
        korvel::Plovets::CoreGameplay::PersistenceData::FakeRaceSystemPersistenceData,
        std::make_shared<korvel::Commons::FakeRaceSystem::FakeRacePersistenceData>());
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->raceSpecificPersistenceData.empty());
}

TEST_F(DeveloperMenuGameTest, AReleaseBuildHasNoMenuKeyOrPanels) {
    Launch(BuildKind::Release);
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<DeveloperMenuButton>(true), nullptr);
    // Both ways in are tried, the key and a direct call of the button's handler, and neither may
    // open a panel.
    PressKey(DeveloperMenuButton::Key);
    DeveloperMenuButton::OnDeveloperMenuButtonClicked();
    Frames(2);
    // Being closed is not enough: trying to open each panel must fail too, so the release build
    // does not hold them ready in the background.
    for (const char* id : {Names::DeveloperMenuPanel, Names::DeveloperTuningPanel,
                           Names::LevelAnalyzerPanel, Names::CrashControlPanel}) {
        EXPECT_FALSE(Ui().IsActive(id, std::nullopt, true)) << id;
        EXPECT_FALSE(Ui().Open(id).IsSuccess()) << id << " is not even an element";
    }
    // Nothing can grant either: the developer system of a release program refuses.
    auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
    // A developer system is created directly as a release build and asked for a grant. It must
    // answer false and also leave the wallet's balance as it was.
    const int coins = wallet.GetCurrencyBalance("coin");
    auto release = korvel::Plovets::Infrastructure::DeveloperSystem::Create(nullptr, nullptr,
                                                                           BuildKind::Release);
    EXPECT_FALSE(release->GrantCurrency(wallet, "coin", 500));
    EXPECT_EQ(wallet.GetCurrencyBalance("coin"), coins);
}

}  // namespace
