// Starting the whole game in a test or benchmark as the executable does, offline, over a
// given save store: the first scene, the start-up waves and the game flow. The settings are
// the shipped ones, except that the bookstore opens only far beyond the levels played here, so
// the game starts straight in the level of the saved index.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "commons/Persistence/Persistence.h"
#include "engine/core/Engine.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/services/FakeHttpService.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/RecordingForcedCrashService.h"
#include "engine/services/ReachabilityPingService.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/Init/GameFeatureFactory.h"
#include "game/Init/GameScenes.h"
#include "game/Init/GameSystems.h"
#include "game/UI/PlovetsUiInitializer.h"

namespace game_test {

// Copies the shipped settings into `folder` with the bookstore moved out of the way and, unless
// `tutorials` says otherwise, without the tutorials (whose dialogs would hold a fresh game's
// first level for tests of other things).
inline void WriteLevelSettings(const std::filesystem::path& folder, bool tutorials = false) {
    const std::filesystem::path shipped =
        std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";
    std::filesystem::copy(shipped, folder,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    auto bookstore = engine::JsonSettingsReader::ParseFile(folder / "BookstoreParameters.json");
    bookstore["BookstoreStartupLevelIndex"] = 1000;
    std::ofstream(folder / "BookstoreParameters.json") << bookstore.dump(2);
    if (!tutorials) {
        auto ftue = engine::JsonSettingsReader::ParseFile(folder / "FtueSystemParameters.json");
        ftue["dataHolder"]["ftueElements"] = nlohmann::json::array();
        std::ofstream(folder / "FtueSystemParameters.json") << ftue.dump(2);
    }
}

// The options of an offline start over the store and a settings folder, with the shipped
// levels and the game's own features, for tests that load the settings themselves.
inline korvel::Plovets::Init::GameScenes::Options OfflineOptions(
    korvel::Commons::Persistence& store, const std::filesystem::path& settingsFolder) {
    korvel::Plovets::Init::GameScenes::Options options;
    options.store = &store;
    options.services = engine::PlatformServices::Desktop(true);
    options.services.http = std::make_shared<engine::FakeHttpService>();
    options.services.reachability = std::make_shared<engine::DesktopReachabilityService>(false);
    options.settingsFolder = settingsFolder;
    options.levelsFolder = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels";
    options.features =
        korvel::Plovets::Init::GameFeatureFactory::Default(store, options.services.deviceClock);
    return options;
}

// Whether a launch over a folder without a consent answer asks the player, or plays as a
// player who refused ads and analytics on an earlier launch (what most tests need, so the
// game starts without stopping at the question).
enum class ConsentQuestion { AnsweredBefore, Asked };

// How a test's game starts, beside the store and the settings folder.
struct LaunchOptions {
    // May replace features of the default factory before the game starts.
    std::function<void(korvel::Plovets::Init::GameFeatureFactory&)> adjust;
    // Replaces the shipped levels when given.
    std::filesystem::path levelsFolder;
    // Whether an unanswered consent question is asked.
    ConsentQuestion consent = ConsentQuestion::AnsweredBefore;
    // The kind of program the game believes it is.
    korvel::Plovets::Infrastructure::BuildKind build =
        korvel::Plovets::Infrastructure::CurrentBuildKind;
    // The reachability the game sees in an online run; offline when none.
    std::shared_ptr<engine::IReachabilityService> network;
};

// Registers the game's scenes and loads the first one; frames are stepped by the caller.
// Forced crashes are only recorded.
inline void StartGame(engine::Engine& engine, korvel::Commons::Persistence& store,
                      const std::filesystem::path& settingsFolder,
                      const LaunchOptions& launch = {}) {
    using korvel::Plovets::Init::GameScenes;
    GameScenes::Options options = OfflineOptions(store, settingsFolder);
    if (launch.network) {
        options.services.reachability = launch.network;
        options.services.ping = std::make_shared<engine::ReachabilityPingService>(launch.network);
    }
    options.services.forcedCrashes = std::make_shared<engine::RecordingForcedCrashService>();
    options.build = launch.build;
    if (!launch.levelsFolder.empty())
        options.levelsFolder = launch.levelsFolder;
    if (launch.consent == ConsentQuestion::AnsweredBefore)
        options.consentAnsweredBeforehand = false;
    if (launch.adjust)
        launch.adjust(options.features);
    GameScenes::Register(GameScenes::Load(std::move(options)));
    engine.LoadFirstScene(GameScenes::BootScene);
}

// True once the launch screen has given the screen to the game (a player
// cannot reach the level under it before).
inline bool LaunchScreenClosed() {
    auto* ui = engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true);
    return ui != nullptr && ui->GetUiMain() != nullptr && ui->GetUiMain()->IsLoadingComplete();
}

// The running game's UI root and framework; both exist once the UI scene is up.
inline korvel::Plovets::UI::UiMain& RunningUiMain() {
    auto* ui = engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true);
    return *ui->GetUiMain();
}
inline korvel::Commons::Sorbel::Sorbel& RunningUiRoot() {
    auto* ui = engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true);
    return *ui->Sorbel();
}

// The running game's level manager; null until the core game exists.
inline korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManager* RunningLevelManager() {
    auto* core = korvel::Plovets::Init::GameSystems::Core();
    return core != nullptr ? core->LevelManager.get() : nullptr;
}

}  // namespace game_test
