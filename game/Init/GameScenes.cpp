// Builders of the game's scenes.
#include "game/Init/GameScenes.h"

#include "commons/SystemParameters/SettingsRecordTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "game/Init/GameInitializer.h"
#include "game/Init/GameSettingsRecords.h"
#include "game/Init/GameSupportSystems.h"
#include "game/Level/PlovetsWorldParameters.h"
#include "game/UI/PlovetsUiInitializer.h"

namespace korvel::Plovets::Init {

namespace Commons = korvel::Commons;
using engine::JsonSettingsReader;

void GameScenes::Register(Options options) {
    // Everything is read before the first scene is built, so a bad file is
    // reported before anything starts.
    const auto& folder = options.settingsFolder;
    auto supportFactory = GameSupportSystems::Create(options.services);
    Commons::SettingsRecordTable table;
    GameSettingsRecords::Register(table, supportFactory);
    std::shared_ptr<CoreGameplay::GameParameters> parameters =
        CoreGameplay::GameParameters::Load(folder, table);
    auto levelSystem = JsonSettingsReader::ReadFile<Commons::Levels::LevelSystemParameters>(
        folder / "LevelSystemParameters.json");
    levelSystem->levelWorldParameters = JsonSettingsReader::ReadFile<Level::PlovetsWorldParameters>(
        folder / "PlovetsWorldParameters.json");
    auto currencySystem = JsonSettingsReader::ReadFile<Commons::Currency::CurrencySystemParameters>(
        folder / "CurrencySystemParameters.json");
    auto sceneSettings = JsonSettingsReader::ReadFile<SceneController::Settings>(
        folder / "SceneControllerSettings.json");
    if (sceneSettings->MainSceneName.empty()) {
        JsonSettingsReader::Fail((folder / "SceneControllerSettings.json").string(),
                                 "MainSceneName", "must name the UI scene");
    }

    auto* store = options.store;
    auto deviceClock = options.services.deviceClock;
    auto features = options.features;
    engine::SceneManager::RegisterScene(BootScene, [=](engine::Scene&) {
        auto& ui = engine::GameObject::Create("UiInitializer");
        auto& viewInitializer = ui.AddComponent<UI::PlovetsUiInitializer>();

        auto& object = engine::GameObject::Create("GameInitializer");
        // Inactive while it is set up, so that it wakes with its settings.
        object.SetActive(false);
        auto& initializer =
            object.AddComponent<GameInitializer>(*store, deviceClock, supportFactory);
        initializer.levelSystemParameters = levelSystem;
        initializer.currencySystemParameters = currencySystem;
        initializer.parameters = parameters;
        initializer.sceneControllerSettings = *sceneSettings;
        initializer.localization =
            std::make_shared<Commons::Localization::JsonLocalizationEndpoint>();
        initializer.viewInitializer = &viewInitializer;
        initializer.featureFactory = features;
        object.SetActive(true);
    });
    engine::SceneManager::RegisterScene(sceneSettings->MainSceneName, [](engine::Scene&) {
        engine::GameObject::Create("Main Camera").SetTag("MainCamera");
    });
    engine::SceneManager::RegisterScene(LevelScene, [](engine::Scene&) {});
    engine::SceneManager::RegisterScene(BookstoreScene, [](engine::Scene&) {});
}

}  // namespace korvel::Plovets::Init
