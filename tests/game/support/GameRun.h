// A whole game run headless over a data folder of its own and the shipped settings (with the
// bookstore out of the way): launch it as a fresh process would, step it, quit it as a player
// does. Launching again over the same folder is a restart.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/ui/UiModule.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Metagame/Blueprint/BookstoreCamera.h"
#include "tests/game/support/GameLaunch.h"
#include "tests/game/support/SettingsPatch.h"
#include "tests/game/support/TempFolder.h"
#include "tests/game/support/UiClick.h"

namespace game_test {

// The game flow has the bookstore on screen.
inline bool InTheBookstore() {
    auto* flow = korvel::Plovets::Init::GameSystems::Flux();
    return flow != nullptr &&
           flow->GameFlow() == korvel::Plovets::Gameflow::GameFlowState::MetaLoaded;
}

// In the bookstore, faded in and back from the opening zoom on the section's free item: the
// player can drag the view.
inline bool BookstoreSettled() {
    auto* camera =
        engine::Object::FindObjectOfType<korvel::Plovets::Metagame::Blueprint::BookstoreCamera>();
    return InTheBookstore() && camera != nullptr && camera->CanDrag() &&
           !camera->AutoZoom()->IsAutoZooming();
}

class GameRun {
public:
    GameRun() { WriteLevelSettings(settings.Path()); }
    // The shipped tutorials run in this game (set before Launch).
    void EnableTutorials() { WriteLevelSettings(settings.Path(), true); }
    ~GameRun() { Quit(); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Starts the game, on the given saved level index when one is given; frames are stepped
    // by the caller.
    void Launch(std::optional<int> levelIndex = std::nullopt,
                const std::function<void(korvel::Plovets::Init::GameFeatureFactory&)>& adjust = {}) {
        store = std::make_unique<korvel::Commons::Persistence>(folder.Path());
        if (levelIndex)
            store->SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, *levelIndex);
        engine = std::make_unique<engine::Engine>(
            platform, engine::EngineOptions{folder.Path().string(), PLOVETS_DEFAULT_ASSETS_DIR});
        engine->Service<engine::UiModule>();
        LaunchOptions launch;
        launch.adjust = adjust;
        launch.consent = consent;
        launch.network = network;
        launch.build = build;
        StartGame(*engine, *store, settings.Path(), launch);
    }
    // The bookstore opens from its shipped level on, as for a player (set before Launch; the
    // runs otherwise keep it out of the way).
    void OpenTheBookstoreAsShipped() {
        const int shipped = engine::JsonSettingsReader::ParseFile(
            std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" /
            "BookstoreParameters.json")["BookstoreStartupLevelIndex"];
        PatchSettings(
            settings.Path() / "BookstoreParameters.json",
            [shipped](nlohmann::json& json) { json["BookstoreStartupLevelIndex"] = shipped; });
    }
    // Starts on the saved level index with the bookstore opening as shipped, and steps until
    // the launch screen has closed and then until `ready` holds (the bookstore on screen by
    // default); says which of the two never came.
    template <class Condition = bool (*)()>
    [[nodiscard]] ::testing::AssertionResult LaunchInTheBookstore(int levelIndex,
                                                                  Condition ready = &InTheBookstore,
                                                                  int maxFrames = 1200) {
        OpenTheBookstoreAsShipped();
        Launch(levelIndex);
        if (!RunUntil([] { return LaunchScreenClosed(); }))
            return ::testing::AssertionFailure() << "the launch screen never closed";
        if (!RunUntil(ready, maxFrames))
            return ::testing::AssertionFailure() << "the bookstore never got ready";
        return ::testing::AssertionSuccess();
    }
    // Steps until `done` holds, at most maxFrames; returns whether it does.
    template <class Condition>
    bool RunUntil(Condition done, int maxFrames = 1200) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame)
            engine->Step();
        return done();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine->Step();
    }
    // A player's click on the middle of a UI part.
    void Click(engine::GameObject& part) {
        ClickUi(*engine, platform, *part.GetComponent<engine::RectTransform>());
    }
    // The last frame as a PNG in the temporary folder, named plovets-NAME.png.
    [[nodiscard]] bool Screenshot(const std::string& name) {
        return platform.SaveScreenshot(
            (std::filesystem::temp_directory_path() / ("plovets-" + name + ".png")).string());
    }
    void Quit() {
        if (engine)
            engine->Shutdown();
        engine.reset();
        store.reset();
    }

    // Asked: a folder without an answer shows the consent dialog.
    ConsentQuestion consent = ConsentQuestion::AnsweredBefore;
    TempFolder folder;
    TempFolder settings;
    engine::HeadlessPlatform platform;
    // The kind of program the game believes it is (set before Launch).
    korvel::Plovets::Infrastructure::BuildKind build =
        korvel::Plovets::Infrastructure::CurrentBuildKind;
    // Set before Launch for an online run (the game then reaches the network through it).
    std::shared_ptr<engine::DesktopReachabilityService> network;
    std::unique_ptr<korvel::Commons::Persistence> store;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace game_test
