// The game's scenes: the first scene with the object that starts the game,
// the main (UI) scene, and the level and bookstore scenes, which are still
// empty.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "commons/Currency/CurrencySystemParameters.h"
#include "commons/Levels/LevelSystemParameters.h"
#include "commons/Persistence/Persistence.h"
#include "commons/audio/AudioSystemParameters.h"
#include "commons/localization/JsonLocalizationEndpoint.h"
#include "commons/sorbel/Data/UiSettings.h"
#include "commons/support/SupportSystemFactory.h"
#include "engine/services/PlatformServices.h"
#include "game/CoreGameplay/GameParameters.h"
#include "game/Init/GameFeatureFactory.h"
#include "game/Init/GameInitializer.h"
#include "game/Init/SceneController.h"
#include "game/Init/StartupStatus.h"
#include "game/DeveloperMenu/DeveloperMenuParameters.h"
#include "game/Infrastructure/Developer/BuildKind.h"
#include "game/UI/Theme/UiTheme.h"

namespace korvel::Plovets::Init {

class GameScenes {
public:
    static constexpr const char* BootScene = "Boot";
    static constexpr const char* LevelScene = "Level";
    static constexpr const char* BookstoreScene = "Bookstore";

    struct Options {
        // Null: the process-wide store.
        korvel::Commons::Persistence* store = nullptr;
        engine::PlatformServices services;
        // Holds one JSON file per settings record.
        std::filesystem::path settingsFolder;
        // Holds the level catalogue.
        std::filesystem::path levelsFolder;
        // Unset: the game's own features.
        GameFeatureFactory features;
        // A release build has no developer menu; tests may ask for either kind.
        Infrastructure::BuildKind build = Infrastructure::CurrentBuildKind;
        // Unset: a player who never answered the consent question is asked.
        std::optional<bool> consentAnsweredBeforehand;
    };

    // Everything the first scene's initializer is set up with.
    struct Setup {
        korvel::Commons::Persistence* store = nullptr;
        std::shared_ptr<const engine::IDeviceClock> deviceClock;
        std::shared_ptr<korvel::Commons::Support::SupportSystemFactory> supportFactory;
        std::shared_ptr<CoreGameplay::GameParameters> parameters;
        std::shared_ptr<korvel::Commons::Levels::LevelSystemParameters> levelSystemParameters;
        std::shared_ptr<korvel::Commons::Currency::CurrencySystemParameters>
            currencySystemParameters;
        SceneController::Settings sceneControllerSettings;
        GameFeatureFactory features;
        // Shared by every copy of the set-up: whether the game has started.
        std::shared_ptr<StartupStatus> startup = std::make_shared<StartupStatus>();
        std::shared_ptr<const korvel::Commons::Audio::AudioSystemParameters> audioSystemParameters;
        // The language table (loaded at start), and the UI's look and settings.
        std::shared_ptr<korvel::Commons::Localization::JsonLocalizationEndpoint> localization;
        std::shared_ptr<const UI::UiTheme> uiTheme;
        std::shared_ptr<const korvel::Commons::Sorbel::UiSettings> uiSettings;
        // The developer menu's panels and grants, read only in a developer build.
        Infrastructure::BuildKind build = Infrastructure::CurrentBuildKind;
        std::shared_ptr<const DeveloperMenu::DeveloperMenuParameters> developerMenuParameters;
        std::shared_ptr<engine::IForcedCrashService> forcedCrashes;
    };

    GameScenes() = delete;

    // Reads every settings file; a bad one throws engine::SettingsError
    // naming the file and the field, before anything starts.
    static Setup Load(Options options);
    // Creates the UI start-up hook and the initializer in the scene being
    // built, the initializer waking with its settings.
    static GameInitializer& CreateInitializer(const Setup& setup);
    // Reads the theme and the UI settings into setup (a bad file throws as Load does).
    static void LoadUi(const std::filesystem::path& folder, Setup& setup);
    // In a developer build, the developer menu and its button (the `d` key); nothing in a
    // release build.
    static void CreateDeveloperMenu(const Setup& setup);
    // Registers the first scene, the main scene named by the scene
    // controller's settings, and the level and bookstore scenes.
    static void Register(const Setup& setup);
};

}  // namespace korvel::Plovets::Init
