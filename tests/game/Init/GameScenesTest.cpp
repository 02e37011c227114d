// The start-up's own settings files: a broken one stops the start with an
// error naming the file and the field, before any scene is built.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/services/FakeDeviceClock.h"
#include "engine/services/FakeHttpService.h"
#include "game/Init/GameScenes.h"

namespace korvel::Plovets::Init {
namespace {

namespace fs = std::filesystem;

// Feeds the start-up loader one spoiled settings file at a time and checks the error text that
// comes back. The table tests share one cycle: write the bad file over a copy, load, compare, then
// copy the shipped file back, so that a case meets no damage but its own. The first test works on
// a copy of the settings alone and compares whole messages. The fixture's tests use a private copy
// of settings, levels and word list, and look for parts of the text that LoadError makes out of an
// exception.
TEST(GameScenesTest, BrokenStartUpSettingsNameTheFileAndTheField) {
    const fs::path shipped = fs::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";
    // The random suffix keeps two runs on one machine from sharing a folder, where one would
    // restore a file that the other has just spoiled.
    const fs::path folder =
        fs::temp_directory_path() / ("plovets-scenes-" + std::to_string(std::random_device{}()));
    // Without the recursive option this copies the files that lie directly in the settings folder
    // and leaves out subfolders. The target folder is created on the way, so it need not exist
    // before.
    fs::copy(shipped, folder);
    const struct {
        const char* file;
        const char* text;
        // Path from the root of the JSON: members are joined by dots and array places count from
        // zero. SetupParameters.UiLayers[1].id is therefore the id of the second layer, the one
        // that repeats the first, so a duplicate is reported where it comes up again and not where
        // it was first used.
        const char* field;
        // The rest of the message after the field and one space, compared to its last character. A
        // change of wording in the loader must be made here as well.
        const char* problem;
    } cases[] = {
        {"SceneControllerSettings.json", R"({"MainSceneName":"","WaitBeforeMainSceneLoad":1})",
         "MainSceneName", "must name the UI scene"},
        {"SceneControllerSettings.json",
         R"({"MainSceneName":"Main","WaitBeforeMainSceneLoad":"1"})", "WaitBeforeMainSceneLoad",
         "must be a number"},
        {"SceneControllerSettings.json", R"({"MainSceneName":"Main"})", "WaitBeforeMainSceneLoad",
         "is missing"},
        {"CurrencySystemParameters.json",
         R"({"startingSoftCurrencyAmount":true,"immediatelyAddCollectedCurrencyToBank":false})",
         "startingSoftCurrencyAmount", "must be a whole number"},
        {"UiSettings.json", R"({"SetupParameters":{"UiSceneName":"Main","UiCameraDepth":0,
           "UiLayer":"UI","ReferenceWidth":1080,"ReferenceHeight":1920,"CanvasDistance":100,
           "CanvasDepthSize":10,"UiScaleMode":"ScaleWithScreenSize","ReferencePixelsPerUnit":100,
           "MatchWidthOrHeightRatio":1,"UiLayers":[
             {"id":"Screens","overlayPrefab":"","customSortingLayer":"","sortingOrder":0},
             {"id":"Screens","overlayPrefab":"","customSortingLayer":"","sortingOrder":1}]},
           "Elements":[],"extensions":[]})",
         "SetupParameters.UiLayers[1].id", "'Screens' is listed more than once"},
        {"UiSettings.json", R"({"SetupParameters":{"UiSceneName":"Main","UiCameraDepth":0,
           "UiLayer":"UI","ReferenceWidth":1080,"ReferenceHeight":1920,"CanvasDistance":100,
           "CanvasDepthSize":10,"UiScaleMode":"ScaleWithScreenSize","ReferencePixelsPerUnit":100,
           "MatchWidthOrHeightRatio":1,"UiLayers":[
             {"id":"Screens","overlayPrefab":"","customSortingLayer":"","sortingOrder":0}]},
           "Elements":[
             {"Name":"HomeScreen","CustomId":"","DefaultLayer":"Screens","WillBePrewarmed":false,
              "Template":"PlaceholderScreen"},
             {"Name":"Home","CustomId":"HomeScreen","DefaultLayer":"Screens",
              "WillBePrewarmed":false,"Template":"PlaceholderScreen"}],"extensions":[]})",
         "Elements[1].CustomId", "'HomeScreen' is listed more than once"},
        {"MetaSystemSettings.json", R"({"PluginTypeName":"Blueprint",
           "PluginPersistenceTypeName":"BlueprintPersistentData","PluginNamespace":"N",
           "PluginAssembly":"","PluginUiTypeName":"U","PluginUiNamespace":"",
           "PluginUiAssembly":"","PersistenceKey":900,"PluginGlobalSettings":{"SceneName":"",
           "UnlockType":"CustomizeThenEnter","LayoutFile":"BookstoreLayout.json"}})",
         "PluginGlobalSettings.SceneName", "must name the plugin's scene"},
        {"MetaSystemSettings.json", R"({"PluginTypeName":"Blueprint",
           "PluginPersistenceTypeName":"BlueprintPersistentData","PluginNamespace":"N",
           "PluginAssembly":"","PluginUiTypeName":"U","PluginUiNamespace":"",
           "PluginUiAssembly":"","PersistenceKey":900,"PluginGlobalSettings":{"SceneName":"B",
           "UnlockType":"CustomizeThenEnter","LayoutFile":"../BookstoreLayout.json"}})",
         "PluginGlobalSettings.LayoutFile", "must be a file name in the settings folder"},
        {"BookstoreLayout.json", R"({"items":[
           {"id":"lamp","class":"light","parts":[{"name":"Shade","offset":{"x":0,"y":1,"z":0},
             "size":{"x":0.5,"y":0.3,"z":0.5}}],
            "options":[{"name":"green","picture":"","colours":["#4E8F5A"]}]}],"sections":[
           {"id":"S1","displayName":"Front","origin":{"x":0,"y":0,"z":0},
            "size":{"x":6,"y":3,"z":5},"floor":"#D8C3A5","covered":"#9AA0A8",
            "scaffold":"#E2B857","walls":"#F4EBDD","slots":[
             {"guid":"S1/lamp","item":"lamp","position":{"x":0,"y":0,"z":0},
              "options":["green","amber"]}]}]})",
         "sections[0].slots[0].options[1]", "names no option of item 'lamp': 'amber'"},
        {"BookstoreLayout.json", R"({"items":[
           {"id":"lamp","class":"light","parts":[{"name":"Shade","offset":{"x":0,"y":1,"z":0},
             "size":{"x":0.5,"y":0.3,"z":0.5}}],
            "options":[{"name":"green","picture":"","colours":["#4E8F5A","#FFFFFF"]}]}],
           "sections":[]})",
         "items[0].options[0].colours", "must give one colour per part (1)"},
        {"MetaSystemSettings.json", R"({"PluginTypeName":"Blueprint",
           "PluginPersistenceTypeName":"BlueprintPersistentData","PluginNamespace":"N",
           "PluginAssembly":"","PluginUiTypeName":"U","PluginUiNamespace":"",
           "PluginUiAssembly":"","PersistenceKey":900})",
         "PluginGlobalSettings", "is missing"},
        {"BookstoreSections.json", R"({"currencies":["hammer"],"items":[
           {"id":"lamp","sprite":"lamp","options":["green","amber"]}],"sections":[
           {"id":"S1","displayName":"Front","isComingSoon":false,"freeItemSlot":"",
            "nextSection":"","title":"","message":"",
            "rewards":{"currencies":[],"infiniteLivesSeconds":0},"tasks":[
             {"id":"T1","text":"Hang the lamp","currency":"gems","cost":2,"dependencies":[],
              "slot":"S1/lamp","item":"lamp"}]}]})",
         "sections[0].tasks[0].currency", "names no listed currency: 'gems'"},
        {"TaskSystemParameters.json", R"({"SectionsFile":"../BookstoreSections.json"})",
         "SectionsFile", "must be a file name in the settings folder"},
        {"BookstoreParameters.json", R"({"SectionsFile":"BookstoreSections.json",
           "BookstoreStartupLevelIndex":5,"ItemCountToHideWorkbench":5,"FirstSectionId":"Attic",
           "EditCost":{"currencyId":"goldenhammer","value":50},"EditDisableTimerDuration":20})",
         "FirstSectionId", "names no section: 'Attic'"},
        {"BookstoreParameters.json", R"({"SectionsFile":"BookstoreSections.json",
           "BookstoreStartupLevelIndex":5,"ItemCountToHideWorkbench":5,
           "FirstSectionId":"Section_1","EditCost":{"currencyId":"goldenhammer"},
           "EditDisableTimerDuration":20})",
         "EditCost.value", "is missing"},
        {"BookstoreParameters.json", R"({"SectionsFile":"BookstoreSections.json",
           "BookstoreStartupLevelIndex":5,"ItemCountToHideWorkbench":5,
           "FirstSectionId":"Section_1",
           "EditCost":{"currencyId":"goldenhammer","value":3000000000},
           "EditDisableTimerDuration":20})",
         "EditCost.value", "must be between 0 and 2147483647"},
        {"BookstoreParameters.json", R"({"SectionsFile":"BookstoreSections.json",
           "BookstoreStartupLevelIndex":5,"ItemCountToHideWorkbench":5,
           "FirstSectionId":"Section_1","EditCost":{"currencyId":"coin","value":1},
           "EditDisableTimerDuration":20})",
         "EditCost.currencyId",
         "must be 'goldenhammer', the currency the golden-hammer offer sells, not 'coin'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it. Opening for output also cuts off the shipped text, so
        // nothing of it remains behind a shorter case.
        std::ofstream(folder / c.file) << c.text;
        // Built anew for each case because Load receives the options by move, which leaves nothing
        // to rely on for a second call.
        GameScenes::Options options;
        options.services.http = std::make_shared<engine::FakeHttpService>();
        options.services.reachability = std::make_shared<engine::DesktopReachabilityService>(false);
        // With a fixed time and a fake HTTP service the outcome hangs on the spoiled file and not
        // on the day or the network.
        options.services.deviceClock = std::make_shared<engine::FakeDeviceClock>(
            engine::DateTime::FromParts(2026, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
        options.settingsFolder = folder;
        // Read straight from the shipped assets, since no case of this table touches a level file.
        options.levelsFolder = fs::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels";
        // A SettingsError is the one accepted kind of refusal. An exception of another type leaves
        // the loop and fails the test.
        try {
            GameScenes::Load(std::move(options));
            // Reached when Load returns normally. The failure is not fatal, so the shipped file is
            // still put back and the remaining cases run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::SettingsError& error) {
            // For the first case the expected text is [Settings], a space, the full path of
            // SceneControllerSettings.json, and then: field 'MainSceneName' must name the UI
            // scene. The path is the one in the copied folder, which shows that the loader read
            // the folder given in the options.
            EXPECT_EQ(std::string(error.what()), "[Settings] " + (folder / c.file).string() +
                                                     ": field '" + c.field + "' " + c.problem);
        }
        // Needed before the next case, which may break a different file: with two broken files the
        // loader could stop at the wrong one. The target exists, so without overwrite_existing
        // copy_file would throw.
        fs::copy_file(shipped / c.file, folder / c.file, fs::copy_options::overwrite_existing);
    }
    fs::remove_all(folder);
}

// Copies of the shipped settings and levels, with a word list in an assets
// folder of their own, that one case at a time may spoil.
class StartupSettingsTest : public ::testing::Test {
protected:
    // Lays out the copy in the shape of the shipped assets folder, so that a case's relative path
    // such as Settings/UiSettings.json fits both root_ and shipped_. That is what lets a case
    // spoil the one and restore from the other by the same name.
    StartupSettingsTest()
        : root_(fs::temp_directory_path() /
                ("plovets-startup-settings-" + std::to_string(std::random_device{}()))),
          shipped_(PLOVETS_DEFAULT_ASSETS_DIR) {
        // Has to come first: the copies below create at most the last folder of their target path,
        // and copying the word list needs its folder to exist.
        fs::create_directories(root_);
        fs::copy(shipped_ / "Settings", root_ / "Settings");
        fs::copy(shipped_ / "Levels", root_ / "Levels", fs::copy_options::recursive);
        fs::copy_file(shipped_ / "Words.txt", root_ / "Words.txt");
        // LoadError passes the settings and levels folders in the options but no word list. The
        // words are found through this path, which is shared by the whole process and so has to be
        // put back at the end.
        engine::Application::SetAssetsPath(root_.string());
    }
    ~StartupSettingsTest() override {
        // Put back before the copy is deleted, so that a later test in the same process does not
        // look for its assets in a folder that is gone.
        engine::Application::SetAssetsPath(shipped_.string());
        fs::remove_all(root_);
    }

    // Loads the start-up's settings; the error's text, or empty when they load.
    std::string LoadError() {
        GameScenes::Options options;
        options.services.http = std::make_shared<engine::FakeHttpService>();
        options.services.reachability = std::make_shared<engine::DesktopReachabilityService>(false);
        options.services.deviceClock = std::make_shared<engine::FakeDeviceClock>(
            engine::DateTime::FromParts(2026, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
        options.settingsFolder = root_ / "Settings";
        options.levelsFolder = root_ / "Levels";
        // Any standard exception counts as a refusal here. The tests built on this judge the text
        // and leave the type open.
        try {
            GameScenes::Load(std::move(options));
        } catch (const std::exception& error) {
            return error.what();
        }
        // An accepted load gives the empty string. A search for a piece of text in it fails, so a
        // bad value that slips through fails its case without a branch of its own.
        return {};
    }

    // The tree that cases may spoil. The destructor deletes it with everything in it.
    fs::path root_;
    // Source of the copies and of each restored file; the tests only read from it.
    fs::path shipped_;
};

// Values the field reader takes that would stop the game after it started
// (a timer that refuses its period, a record nobody finds, a scene nobody
// registers, a wait that never ends, a registry that never finishes).
TEST_F(StartupSettingsTest, ValuesThatWouldStopTheStartAreRefusedAtLoad) {
    // Prepares the text of one case below: the shipped parameter table without its record 19.
    // Starting from the shipped table keeps the other records valid, so that the lost timer record
    // is the one thing left to complain about.
    nlohmann::json table;
    std::ifstream(shipped_ / "Settings" / "GameParameters.json") >> table;
    // A reference, so the erase below changes the table itself and shows up in the dump.
    auto& rows = table["records"];
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if ((*it)["id"] == 19) {
            // Erasing makes the iterator invalid, so the loop has to end at once instead of
            // stepping on.
            rows.erase(it);
            break;
        }
    }
    const std::string withoutTimer = table.dump();
    const struct {
        const char* file;
        // A string and not a plain pointer as in the first table, because one case's text is built
        // at run time.
        std::string text;
        // Holds the quotes itself where the message is expected to quote the field, and a bare
        // path for the support system cases. In the cycle case the path is Record[1].Dependencies:
        // the first record points to the second, and the second closes the loop by pointing back.
        const char* field;
        // May be just the start of the message's last part. A delay of 1e30 held as a float is
        // 1000000015047466219876688855040 when written out, so the case looks for the first ten
        // digits, 1000000015, and not for a one followed by zeros.
        const char* problem;
    } cases[] = {
        {"Settings/TimerSystemParameters.json", R"({"tickPeriod":0,"useRealTimeForPersistence":false})",
         "'tickPeriod'", "must be at least 1, not 0"},
        {"Settings/TimerSystemParameters.json", R"({"tickPeriod":-1,"useRealTimeForPersistence":false})",
         "'tickPeriod'", "must be at least 1, not -1"},
        {"Settings/GameParameters.json", withoutTimer, "'records'",
         "has no TimerSystemParameters (id 19)"},
        {"Settings/SceneControllerSettings.json",
         R"({"MainSceneName":"Main","WaitBeforeMainSceneLoad":1e9})", "'WaitBeforeMainSceneLoad'",
         "must be from 0 to 60 seconds"},
        {"Settings/SceneControllerSettings.json",
         R"({"MainSceneName":"Main","WaitBeforeMainSceneLoad":-1})", "'WaitBeforeMainSceneLoad'",
         "must be from 0 to 60 seconds, not -1"},
        {"Settings/CurrencySystemParameters.json",
         R"({"startingSoftCurrencyAmount":-5,"immediatelyAddCollectedCurrencyToBank":false})",
         "'startingSoftCurrencyAmount'", "must be 0 or more, not -5"},
        {"Settings/LevelSystemParameters.json",
         R"({"levelSuccessSignalDelay":-1,"levelFailureSignalDelay":0,
             "levelTypeName":"korvel.Commons.Levels.Level",
             "levelWorldTypeName":"korvel.Commons.Levels.PerSceneLevelWorld"})",
         "'levelSuccessSignalDelay'", "must be from 0 to 60 seconds, not -1"},
        {"Settings/LevelSystemParameters.json",
         R"({"levelSuccessSignalDelay":1e30,"levelFailureSignalDelay":0,
             "levelTypeName":"korvel.Commons.Levels.Level",
             "levelWorldTypeName":"korvel.Commons.Levels.PerSceneLevelWorld"})",
         "'levelSuccessSignalDelay'", "must be from 0 to 60 seconds, not 1000000015"},
        {"Levels/PlovetsWorldParameters.json", R"({"tutorialScenesCount":3,"levelSceneName":"Lvl"})",
         "'levelSceneName'", "names 'Lvl', which is not a scene of the game"},
        {"Settings/SupportSystemParameters.json", R"({"Record":[]})", "Record",
         "lists no support system"},
        {"Settings/SupportSystemParameters.json",
         R"({"Record":[
              {"TypeName":"AdSupportSystem","NameSpace":"korvel.Commons.Monetization",
               "IsEssentialToLaunch":true,"Dependencies":["AttributionSupportSystem"]},
              {"TypeName":"AttributionSupportSystem","NameSpace":"korvel.Commons.Monetization.Attribution",
               "IsEssentialToLaunch":true,"Dependencies":["AdSupportSystem"]}]})",
         "Record[1].Dependencies",
         "AdSupportSystem -> AttributionSupportSystem -> AdSupportSystem"},
        {"Settings/SupportSystemParameters.json",
         R"({"Record":[{"TypeName":"AdSupportSystem","NameSpace":"korvel.Commons.Monetization",
               "Dependencies":["ConsentSupportSystem"]}]})",
         "Record[0].Dependencies", "ConsentSupportSystem is not a support system of this list"},
    };
    // Without this baseline a shipped file that is itself refused would blur the result of each
    // case below, so the test stops here if the untouched copy does not load.
    ASSERT_EQ(LoadError(), "") << "the shipped files load";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(root_ / c.file) << c.text;
        const std::string error = LoadError();
        // The colon and space after the path make sure that the message names this file as the
        // culprit, with the complaint following it.
        EXPECT_THAT(error, ::testing::HasSubstr((root_ / c.file).string() + ": "));
        EXPECT_THAT(error, ::testing::HasSubstr(c.field));
        EXPECT_THAT(error, ::testing::HasSubstr(c.problem));
        // Cases in a row may share a file or move on to another one. Either way the next load must
        // start from a tree that is valid but for its own change.
        fs::copy_file(shipped_ / c.file, root_ / c.file, fs::copy_options::overwrite_existing);
    }
}

// Values of the right kind that would break the economy or a screen, each one edit of a
// shipped file: the start stops naming the file and the field.
TEST_F(StartupSettingsTest, ValuesThatBreakTheEconomyOrAScreenAreRefusedAtLoad) {
    const struct {
        const char* file;
        // An edit of the parsed file and not a full text: the rest stays as shipped, so a field
        // added to the file later does not force a change here.
        std::function<void(nlohmann::json&)> spoil;
        const char* field;
        const char* problem;
    } cases[] = {
        {"Settings/UiSettings.json",
         [](nlohmann::json& j) { j["SetupParameters"]["ReferenceWidth"] = -1080; },
         "'SetupParameters.ReferenceWidth'", "must be 1 pixel or more, not -1080"},
        {"Settings/BookstoreParameters.json",
         [](nlohmann::json& j) { j["BookstoreStartupLevelIndex"] = -1; },
         "'BookstoreStartupLevelIndex'", "must be 0 or more, not -1"},
        {"Settings/PlayerLivesSystemParameters.json", [](nlohmann::json& j) { j["timerID"] = ""; },
         "'timerID'", "is empty"},
        {"Settings/PlayerLivesSystemParameters.json",
         [](nlohmann::json& j) { j["infiniteLivesSettings"]["timerId"] = ""; },
         "'infiniteLivesSettings.timerId'", "is empty"},
        {"Settings/ShopRemoteSystemParameters.json",
         [](nlohmann::json& j) { j["coinOffersData"]["data"][0]["amount"] = -1000; },
         "'coinOffersData.data[0].amount'", "must be more than 0, not -1000"},
        {"Settings/ShopRemoteSystemParameters.json",
         [](nlohmann::json& j) { j["infiniteLivesOffersData"]["data"][0]["amount"] = -30; },
         "'infiniteLivesOffersData.data[0].amount'", "must be more than 0, not -30"},
        {"Settings/PlovetsAnalyticSystemParameters.json",
         [](nlohmann::json& j) { j["gameplayRecordLimit"] = 1; }, "'gameplayRecordLimit'",
         "must be at least 2, not 1"},
    };
    ASSERT_EQ(LoadError(), "") << "the shipped files load";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.field);
        nlohmann::json record;
        // Reads the copy, which holds the shipped content again because the round before restored
        // it. The unnamed stream closes with this statement, before the same file is opened for
        // writing.
        std::ifstream(root_ / c.file) >> record;
        c.spoil(record);
        std::ofstream(root_ / c.file) << record.dump();
        const std::string error = LoadError();
        // Field and problem are matched in one piece here, stricter than the separate searches of
        // the test before. The last case looks for the path followed by: field
        // 'gameplayRecordLimit' must be at least 2, not 1.
        EXPECT_THAT(error, ::testing::HasSubstr((root_ / c.file).string() + ": field " + c.field +
                                                " " + c.problem));
        fs::copy_file(shipped_ / c.file, root_ / c.file, fs::copy_options::overwrite_existing);
    }
}

// A missing file and a file without words give different messages, and both must name the path in
// the copy. No restoring is needed, as the fixture builds a new tree for each test.
TEST_F(StartupSettingsTest, AMissingOrEmptyWordListIsAStartUpError) {
    const fs::path words = root_ / "Words.txt";
    fs::remove(words);
    EXPECT_THAT(LoadError(), ::testing::AllOf(::testing::HasSubstr(words.string()),
                                              ::testing::HasSubstr("word list is missing")));
    // The second text has line breaks and blanks but no word. It would get through if the reader
    // took a blank line for an entry or merely looked at the file's size.
    for (const char* text : {"", "\n\n  \n"}) {
        // Creates the file again after the removal above, and in the second round replaces the
        // text of the first.
        std::ofstream(words) << text;
        EXPECT_THAT(LoadError(), ::testing::AllOf(::testing::HasSubstr(words.string()),
                                                  ::testing::HasSubstr("holds no words")));
    }
}

}  // namespace
}  // namespace korvel::Plovets::Init
