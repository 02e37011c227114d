// The developer menu's parts on their own: the typed level field and the level list against
// the saved level index, the crash queue one entry per frame, the test-device opener, the
// meta-scene hooks, and the checks of the menu's settings files.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/services/RecordingForcedCrashService.h"
#include "engine/support/EngineFixture.h"
#include "game/DeveloperMenu/CrashControl.h"
#include "game/DeveloperMenu/DevMenuOpener.h"
#include "game/DeveloperMenu/DummyAdController.h"
#include "game/DeveloperMenu/DeveloperMenu.h"
#include "game/DeveloperMenu/MetaTestDev.h"
#include "game/UI/Templates/UiTemplates.h"
#include "game/UI/UiSettingsLoader.h"
#include "tests/game/support/TempFolder.h"

namespace korvel::Plovets::DeveloperMenu {
namespace {

using korvel::Commons::CommonData;

// These tests build one component at a time, call it directly and read the outcome from somewhere
// they control: a store on a temporary folder, a recording crash service, the captured log or a
// counter in a callback. The menu tests share the store, so what the menu writes through its
// services is what SavedIndex reads back. Crash tests also depend on Step, because presses are
// queued and carried out as frames pass. The settings test at the end needs no engine fixture and
// reads JSON files from disk.
class DeveloperMenuTest : public engine::testing::EngineFixture {
protected:
    DeveloperMenu& MakeMenu(std::vector<std::string> levelNames) {
        auto& menu = engine::GameObject::Create("DeveloperMenu").AddComponent<DeveloperMenu>();
        DeveloperMenu::Services services;
        // The menu gets the address of the fixture's own store, so a change made on either side is
        // seen by the other.
        services.store = &store;
        services.standardLevelOrder.levelNamesInOrder = std::move(levelNames);
        menu.Setup(std::move(services));
        return menu;
    }
    // The fallback of -100 is a value no test expects, so an index that was never saved cannot
    // pass for a stored one.
    int SavedIndex() { return store.GetData<std::int32_t>(CommonData::LevelIndex, -100); }

    game_test::TempFolder folder;
    // Must stay below the folder: members are built in declaration order, and this initializer
    // already needs the folder's path. Destruction runs the other way, so the store goes before
    // its folder.
    korvel::Commons::Persistence store{folder.Path()};
};

TEST_F(DeveloperMenuTest, TheLevelFieldStoresTheNumberLessOneAndNothingElseChangesIt) {
    auto& menu = MakeMenu({"A", "B", "C"});
    // Starts at 4, which no case expects, so the first case passes only if the field really
    // writes.
    store.SetData<std::int32_t>(CommonData::LevelIndex, 4);
    struct Case {
        const char* text;
        int stored;
    };
    // The cases share one saved index and their order matters. "7" stores 6, and the empty, "abc"
    // and "3x" texts must leave that 6 alone. "-2" stores -3, which the number too large for 32
    // bits must then leave in place, and "1" stores 0.
    for (const Case& c : {Case{"7", 6}, Case{"", 6}, Case{"abc", 6}, Case{"3x", 6}, Case{"-2", -3},
                          Case{"99999999999", -3}, Case{"1", 0}}) {
        menu.SetLevelInputText(c.text);
        menu.LoadLevelFromInputField();
        EXPECT_EQ(SavedIndex(), c.stored) << "'" << c.text << "'";
    }
    // Typing keeps digits only, and at most eight of them.
    menu.SetLevelInputText("");
    // Without the letters the keys are the nine digits 1 to 9, so the final 9 is the one turned
    // away.
    for (char key : std::string("1a2b3456789"))
        menu.TypeLevelDigit(key);
    EXPECT_EQ(menu.LevelInputText(), "12345678");
    menu.EraseLevelDigit();
    EXPECT_EQ(menu.LevelInputText(), "1234567");
}

TEST_F(DeveloperMenuTest, TheLevelListSelectsTheSavedIndexModuloItsLengthAndStoresAChoice) {
    auto& menu = MakeMenu({"Tutorial_01", "Level_001", "Level_002"});
    // With three levels, 7 modulo 3 is 1, so the second entry is selected although the saved index
    // lies past the end of the list.
    store.SetData<std::int32_t>(CommonData::LevelIndex, 7);
    menu.UpdateLevelDropdown();
    EXPECT_EQ(menu.LevelDropdown().options,
              (std::vector<std::string>{"1. Tutorial_01", "2. Level_001", "3. Level_002"}));
    EXPECT_EQ(menu.LevelDropdown().selected, 1);
    EXPECT_EQ(SavedIndex(), 7) << "building the list changes nothing";
    // Choices wrap in both directions: -1 becomes 2, the last of three entries, and 3 further down
    // becomes 0. Here the wrapped value is stored, unlike when the list is built.
    menu.SelectLevelOption(-1);
    EXPECT_EQ(menu.LevelDropdown().selected, 2);
    EXPECT_EQ(SavedIndex(), 2);
    menu.SelectLevelOption(3);
    EXPECT_EQ(SavedIndex(), 0);
}

TEST_F(DeveloperMenuTest, CrashesPressedInOneFrameRunOnConsecutiveFrames) {
    auto crashes = std::make_shared<engine::RecordingForcedCrashService>();
    auto& control = engine::GameObject::Create("Crashes").AddComponent<CrashControl>();
    control.Setup(crashes, {});
    Step();
    EXPECT_EQ(CrashControl::CrashKindNames(),
              (std::vector<std::string>{"AccessViolation", "FatalError", "Abort",
                                        "PureVirtualFunction", "RuntimeAbort"}));
    // There are five kinds, so 7 wraps to 2, which is "Abort". That is the category the first
    // recorded crash must carry.
    control.SelectKind(7);
    EXPECT_EQ(control.SelectedKind(), 2);
    // Four presses without a frame between them: the selected kind, a native crash, a null
    // reference and the selected kind again. They must come out in this order, one per Step.
    control.ForceCrash();
    control.ForceNative();
    control.ForceNullref();
    control.ForceCrash();
    Step();
    ASSERT_EQ(crashes->Crashes().size(), 1u);
    Step();
    // An assertion that stops the test, because entries 0 and 1 are indexed right after it.
    ASSERT_EQ(crashes->Crashes().size(), 2u);
    EXPECT_EQ(crashes->Crashes()[1].frame, crashes->Crashes()[0].frame + 1);
    EXPECT_EQ(crashes->Crashes()[0].category, engine::ForcedCrashCategory::Abort);
    EXPECT_FALSE(crashes->Crashes()[0].native);
    EXPECT_TRUE(crashes->Crashes()[1].native);
    EXPECT_EQ(crashes->Crashes()[1].message, CrashControl::Message);
    // The null reference is an error the engine catches and logs; the queue goes on after it.
    Step();
    EXPECT_TRUE(log_.Contains("NullReferenceException: " + std::string(CrashControl::Message)));
    // The null reference used up its frame without reaching the crash service, so the count stays
    // at 2 until the fourth press runs on the next Step.
    EXPECT_EQ(crashes->Crashes().size(), 2u);
    Step();
    EXPECT_EQ(crashes->Crashes().size(), 3u);
    EXPECT_EQ(control.Queued(), 0u);

    // A test exception without its system only says so.
    control.ForcePiggyBankException();
    EXPECT_TRUE(log_.Contains("There is no piggy bank"));
}

// Answers with whatever it was built with, so a test decides which kind of device the opener sees.
class Device final : public Infrastructure::IDeveloperSystem {
public:
    explicit Device(bool test) : test(test) {}
    bool IsTestDevice() const override { return test; }
    bool test;
};

TEST_F(DeveloperMenuTest, OnlyATestDeviceIsOfferedTheMenuButton) {
    int offered = 0;
    // The event belongs to the class and not to one opener, while the callback refers to a local
    // counter, so the scoped subscription is held in a variable for the whole test.
    auto heard = DevMenuOpener::OnActivateDeveloperMenuButton.SubscribeScoped([&] { ++offered; });
    auto& opener = engine::GameObject::Create("Opener").AddComponent<DevMenuOpener>();
    opener.TryToEnableDevMenuButton(Device(false));
    EXPECT_EQ(offered, 0);
    // A refusal leaves the opener's object active, which lets the same opener be asked again with
    // a test device below. Acceptance raises the event and switches the object off.
    EXPECT_TRUE(opener.gameObject().activeSelf());
    opener.TryToEnableDevMenuButton(Device(true));
    EXPECT_EQ(offered, 1);
    EXPECT_FALSE(opener.gameObject().activeSelf());
}

TEST_F(DeveloperMenuTest, MetaHooksCloseTheMenuAndLogTheirResults) {
    int closed = 0;
    MetaTestDev meta([&] { ++closed; });
    meta.LoadMeta();
    meta.CloseMeta();
    meta.OnLoadMeta("x");
    // Three hooks have run but the menu was closed twice, so one of them does not use the
    // callback. The total does not tell which one.
    EXPECT_EQ(closed, 2);
    meta.OnLoadDone();
    meta.OnUnloadDone();
    EXPECT_TRUE(log_.Contains("Meta load done."));
    EXPECT_TRUE(log_.Contains("Meta unload done"));
}

// Keeps each answer in a list instead of just the last, so a second answer would show up as an
// extra element.
class AskingEndpoint final : public DummyAdController::IDummyAdServer {
public:
    void SetRewardedResult(bool hasReward) override { answers.push_back(hasReward); }
    std::vector<bool> answers;
};

TEST_F(DeveloperMenuTest, TheTestAdScreenAnswersTheEndpointThatAskedOnce) {
    DummyAdController controller;
    controller.Initialize();
    EXPECT_FALSE(controller.IsScreenShown());
    AskingEndpoint endpoint;
    // The request carries the endpoint's address, and the answer goes to it in a later call, so
    // the endpoint has to live until then.
    DummyAdController::OnRewardedRequest.Raise(&endpoint);
    EXPECT_TRUE(controller.IsScreenShown());
    controller.SetRewardedResulted(true);
    // By now the first answer has been delivered, so this one must reach nobody: the endpoint's
    // list stays at a single true.
    controller.SetRewardedResulted(false);
    EXPECT_EQ(endpoint.answers, std::vector<bool>{true});
    EXPECT_FALSE(controller.IsScreenShown());
}

TEST(DeveloperMenuSettingsTest, AGrantOfNothingAndADeveloperPanelListedTwiceStopTheStart) {
    DeveloperMenuParameters grants;
    // These nine amounts are set to 1 so that the gem amount of 0 is what Check has to object to.
    grants.goldAmount = grants.hammerAmount = grants.goldenHammerAmount = 1;
    grants.rvSkipAmount = grants.blockPlacerAmount = grants.letterIndicatorAmount = 1;
    grants.freezeTimeAmount = grants.livesAmount = grants.infiniteLivesSeconds = 1;
    grants.gemAmount = 0;
    try {
        grants.Check("DeveloperMenuParameters.json");
        // Reached when Check does not throw. Without this line a grant of 0 would slip through and
        // the test would still pass.
        ADD_FAILURE() << "a grant of 0 gems was accepted";
    } catch (const engine::SettingsError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("DeveloperMenuParameters.json"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("gemAmount"));
    }
    grants.gemAmount = 5;
    EXPECT_NO_THROW(grants.Check("DeveloperMenuParameters.json"));

    // The settings come from the game's default assets, so editing those JSON files can change the
    // result of this test.
    const std::filesystem::path shipped =
        std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";
    auto theme = std::make_shared<UI::UiTheme>(UI::UiTheme::Load(shipped / "UiTheme.json"));
    auto templates = std::make_shared<UI::Templates::UiTemplates>(theme, nullptr);
    auto settings = UI::UiSettingsLoader::Load(shipped / "UiSettings.json", templates);
    UI::UiSettingsLoader::AddExtension(settings, shipped / "DeveloperUiSettings.json", templates);
    // The base file is loaded afresh for the comparison because AddExtension has already changed
    // settings in place. The 5 is the number of elements the developer file adds and has to follow
    // that file.
    EXPECT_EQ(settings.GetElements().size(),
              UI::UiSettingsLoader::Load(shipped / "UiSettings.json", templates).Elements.size() + 5);
    game_test::TempFolder folder;
    const auto twice = folder.Path() / "Twice.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // AddExtension opens the file.
    std::ofstream(twice) << R"({"Elements": [{"Name": "SettingsPanel", "CustomId": "",
        "DefaultLayer": "Popups", "WillBePrewarmed": false, "Template": "DeveloperMenuPanel"}]})";
    // The settings passed in already hold a SettingsPanel, so a single entry in the new file is
    // enough for a duplicate. The error must name both the file and the position of the entry.
    EXPECT_THAT([&] { UI::UiSettingsLoader::AddExtension(settings, twice, templates); },
                ::testing::ThrowsMessage<engine::SettingsError>(::testing::AllOf(
                    ::testing::HasSubstr("Twice.json"), ::testing::HasSubstr("Elements[0].Name"),
                    ::testing::HasSubstr("listed more than once"))));
}

}  // namespace
}  // namespace korvel::Plovets::DeveloperMenu
