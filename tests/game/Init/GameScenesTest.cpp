// The start-up's own settings files: a broken one stops the start with an
// error naming the file and the field, before any scene is built.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/serialization/JsonSettingsReader.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/services/FakeDeviceClock.h"
#include "engine/services/FakeHttpService.h"
#include "game/Init/GameScenes.h"

namespace korvel::Plovets::Init {
namespace {

namespace fs = std::filesystem;

TEST(GameScenesTest, BrokenStartUpSettingsNameTheFileAndTheField) {
    const fs::path shipped = fs::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";
    const fs::path folder =
        fs::temp_directory_path() / ("plovets-scenes-" + std::to_string(std::random_device{}()));
    fs::copy(shipped, folder);
    const struct {
        const char* file;
        const char* text;
        const char* field;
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::ofstream(folder / c.file) << c.text;
        GameScenes::Options options;
        options.services.http = std::make_shared<engine::FakeHttpService>();
        options.services.reachability = std::make_shared<engine::DesktopReachabilityService>(false);
        options.services.deviceClock = std::make_shared<engine::FakeDeviceClock>(
            engine::DateTime::FromParts(2026, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
        options.settingsFolder = folder;
        options.levelsFolder = fs::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels";
        try {
            GameScenes::Load(std::move(options));
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::SettingsError& error) {
            EXPECT_EQ(std::string(error.what()), "[Settings] " + (folder / c.file).string() +
                                                     ": field '" + c.field + "' " + c.problem);
        }
        fs::copy_file(shipped / c.file, folder / c.file, fs::copy_options::overwrite_existing);
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace korvel::Plovets::Init
