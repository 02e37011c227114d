// Settings loading and the builders of the game's scenes.
#include "game/Init/GameScenes.h"

#include "commons/Persistence/SaveFailureNotice.h"
#include "commons/SystemParameters/SettingsRecordTable.h"
#include "commons/audio/AudioSystem.h"
#include "commons/utilities/Timer/SupportTimerDriver.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/Metagame/Blueprint/BookstoreScene.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManagerParameters.h"
#include "game/DeveloperMenu/DeveloperKeyBindings.h"
#include "game/Gameflow/GameFx/GameSoundHandlers.h"
#include "game/Init/GameLayers.h"
#include "game/Init/GameSettingsRecords.h"
#include "game/Init/GameSupportSystems.h"
#include "game/Init/StartupChecks.h"
#include "game/Level/LevelContentLoader.h"
#include "game/Level/LevelScene.h"
#include "game/Level/PlovetsWorldParameters.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Feedback/RewardIconPools.h"
#include "game/UI/Templates/UiTemplates.h"
#include "game/UI/UiSettingsLoader.h"

namespace korvel::Plovets::Init {

namespace Commons = korvel::Commons;
using engine::JsonSettingsReader;

GameScenes::Setup GameScenes::Load(Options options) {
    GameLayers::Register();
    const auto& folder = options.settingsFolder;
    Setup setup;
    setup.store = options.store;
    setup.deviceClock = options.services.deviceClock;
    setup.features = std::move(options.features);
    setup.supportFactory = GameSupportSystems::Create(options.services);
    Commons::SettingsRecordTable table;
    GameSettingsRecords::Register(table, setup.supportFactory);
    setup.parameters = CoreGameplay::GameParameters::Load(folder, table);
    StartupChecks::RequireGameRecords(*setup.parameters,
                                      folder / CoreGameplay::GameParameters::TableFileName);
    const auto levelSystemFile = folder / "LevelSystemParameters.json";
    setup.levelSystemParameters =
        JsonSettingsReader::ReadFile<Commons::Levels::LevelSystemParameters>(levelSystemFile);
    StartupChecks::CheckLevelSystem(*setup.levelSystemParameters, levelSystemFile);
    auto world = std::make_shared<Level::PlovetsWorldParameters>();
    Level::LevelContentLoader::Load(options.levelsFolder, *world);
    StartupChecks::CheckLevelScene(*world, options.levelsFolder / "PlovetsWorldParameters.json",
                                   LevelScene);
    for (const auto& entry : setup.parameters->Entries()) {
        if (auto level = std::dynamic_pointer_cast<
                CoreGameplay::Systems::LevelManagers::LevelManagerParameters>(entry.value)) {
            level->worldParameters = world;
        }
    }
    setup.levelSystemParameters->levelWorldParameters = std::move(world);
    Gameflow::GameFx::GameSoundHandlers::LinkSettings(*setup.parameters, folder);
    setup.audioSystemParameters =
        JsonSettingsReader::ReadFile<Commons::Audio::AudioSystemParameters>(
            folder / "AudioSystemParameters.json");
    const auto currencyFile = folder / "CurrencySystemParameters.json";
    setup.currencySystemParameters =
        JsonSettingsReader::ReadFile<Commons::Currency::CurrencySystemParameters>(currencyFile);
    StartupChecks::CheckCurrency(*setup.currencySystemParameters, currencyFile);
    const auto sceneFile = folder / "SceneControllerSettings.json";
    JsonSettingsReader::Read(JsonSettingsReader::ParseFile(sceneFile),
                             setup.sceneControllerSettings, sceneFile.string());
    if (setup.sceneControllerSettings.MainSceneName.empty()) {
        JsonSettingsReader::Fail(sceneFile.string(), "MainSceneName", "must name the UI scene");
    }
    StartupChecks::CheckSceneController(setup.sceneControllerSettings, sceneFile);
    StartupChecks::CheckWordList();
    LoadUi(folder, setup);
    return setup;
}

void GameScenes::LoadUi(const std::filesystem::path& folder, Setup& setup) {
    setup.localization = std::make_shared<Commons::Localization::JsonLocalizationEndpoint>();
    auto theme = std::make_shared<UI::UiTheme>(UI::UiTheme::Load(folder / "UiTheme.json"));
    auto templates = std::make_shared<UI::Templates::UiTemplates>(theme, setup.localization);
    setup.uiTheme = theme;
    setup.uiSettings = std::make_shared<Commons::Sorbel::UiSettings>(
        UI::UiSettingsLoader::Load(folder / "UiSettings.json", templates));
}

GameInitializer& GameScenes::CreateInitializer(const Setup& setup) {
    auto& ui = engine::GameObject::Create("UiInitializer");
    auto& viewInitializer = ui.AddComponent<UI::PlovetsUiInitializer>();
    viewInitializer.uiSettings = setup.uiSettings;
    viewInitializer.theme = setup.uiTheme;
    if (setup.uiTheme)
        UI::Feedback::RewardIconPools::RegisterTemplates(*setup.uiTheme);

    auto& object = engine::GameObject::Create("GameInitializer");
    // Inactive while it is set up, so that it wakes with its settings.
    object.SetActive(false);
    auto& initializer =
        object.AddComponent<GameInitializer>(setup.store, setup.deviceClock, setup.supportFactory);
    initializer.levelSystemParameters = setup.levelSystemParameters;
    initializer.currencySystemParameters = setup.currencySystemParameters;
    initializer.parameters = setup.parameters;
    initializer.sceneControllerSettings = setup.sceneControllerSettings;
    initializer.localization =
        setup.localization ? setup.localization
                           : std::make_shared<Commons::Localization::JsonLocalizationEndpoint>();
    initializer.viewInitializer = &viewInitializer;
    if (setup.audioSystemParameters) {
        initializer.audioSystem =
            Commons::Audio::AudioSystem::Create(*setup.audioSystemParameters,
                                                engine::Application::assetsPath());
    }
    initializer.featureFactory = setup.features;
    initializer.startup = setup.startup;
    object.SetActive(true);
    // The countdown driver the outside-service wrappers time out with (the ad service's
    // start among them); it lives as long as the boot scene, that is the whole run.
    engine::GameObject::Create("SupportTimer")
        .AddComponent<Commons::Utility::Timer::SupportTimerDriver>(setup.deviceClock);
    engine::GameObject::Create("DeveloperKeys").AddComponent<DeveloperMenu::DeveloperKeyBindings>();
    engine::GameObject::Create("SaveFailureNotice")
        .AddComponent<Commons::SaveFailureNotice>(setup.store);
    return initializer;
}

void GameScenes::Register(const Setup& setup) {
    engine::SceneManager::RegisterScene(BootScene,
                                        [setup](engine::Scene&) { CreateInitializer(setup); });
    engine::SceneManager::RegisterScene(
        setup.sceneControllerSettings.MainSceneName, [](engine::Scene&) {
            auto& camera = engine::GameObject::Create("Main Camera");
            camera.SetTag(engine::Camera::kMainCameraTag);
            camera.AddComponent<engine::Camera>();
        });
    Level::LevelScene::Register(LevelScene);
    engine::SceneManager::RegisterScene(
        BookstoreScene, [](engine::Scene&) { Metagame::Blueprint::BookstoreScene::Build(); });
}

}  // namespace korvel::Plovets::Init
