// Settings loading and the builders of the game's scenes.
#include "game/Init/GameScenes.h"

#include "commons/Persistence/SaveFailureNotice.h"
#include "commons/SystemParameters/SettingsRecordTable.h"
#include "commons/audio/AudioSystem.h"
#include "commons/fakeracesystem/FakeRaceSystemParameters.h"
#include "commons/metagame/MetaSystemSettings.h"
#include "commons/utilities/Timer/SupportTimerDriver.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "game/Metagame/Blueprint/BookstoreGlobalSettings.h"
#include "game/Metagame/Blueprint/BookstoreScene.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/tween/Tweens.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManagerParameters.h"
#include "game/DeveloperMenu/DeveloperKeyBindings.h"
#include "game/DeveloperMenu/DeveloperMenu.h"
#include "game/DeveloperMenu/DeveloperMenuButton.h"
#include "game/Gameflow/GameFx/GameSoundHandlers.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Init/GameLayers.h"
#include "game/Init/GameSettingsRecords.h"
#include "game/Init/GameSystemArgs.h"
#include "game/Init/GameSupportSystems.h"
#include "game/Init/GameSystems.h"
#include "game/Init/StartupChecks.h"
#include "game/Level/LevelContentLoader.h"
#include "game/Level/LevelScene.h"
#include "game/Level/PlovetsWorldParameters.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/Metagame/MetaFeature.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Views/BoardCoverWatch.h"
#include "game/UI/Feedback/RewardIconPools.h"
#include "game/UI/FakeRace/FakeRacePanelSettings.h"
#include "game/UI/Screens/LevelSuccessScreenSettings.h"
#include "game/UI/Templates/UiTemplates.h"
#include "game/UI/UiSettingsLoader.h"

namespace korvel::Plovets::Init {

namespace Commons = korvel::Commons;

namespace {

// What the bookstore's behaviours reach of the running game when the scene loads: the
// developer setting that picks the placement haptic, the haptics, and the bookstore's
// workbench threshold and tasks.
Metagame::Blueprint::BookstoreScene::Services BookstoreServices() {
    // Runs each time the bookstore scene is built. A feature root that does not exist at that
    // moment leaves its part of the services at the defaults.
    Metagame::Blueprint::BookstoreScene::Services services;
    if (auto* infra = GameSystems::Infra()) {
        // A weak pointer, so that a callback held by the scene does not keep the debug settings
        // alive; each call locks it again and copes with the system being gone.
        std::weak_ptr<Infrastructure::DebugSettingSystem> settings = infra->DebugSettingSystem;
        services.placement.hapticSetting = [settings] {
            auto live = settings.lock();
            using Type = Infrastructure::DebugSettingType;
            // The setting is looked up before its value is read, so a system that is gone or a
            // setting that is not there gives 0.
            return live && live->GetFloatSettings(Type::ItemPlacementHapticType) != nullptr
                       ? live->GetCurrentFloatSetting(Type::ItemPlacementHapticType)
                       : 0.0f;
        };
        std::weak_ptr<Infrastructure::HapticSystem> haptics = infra->HapticSystem;
        services.placement.haptic = [haptics](Infrastructure::HapticFeedbackType type,
                                              float delay) {
            // Captures the weak pointer and the type by value, because a delayed call runs after
            // this lambda has returned. The haptics are locked only when the pulse is due, so one
            // that comes due after they are gone does nothing.
            auto play = [haptics, type] {
                if (auto live = haptics.lock())
                    live->Trigger(type);
            };
            // A delay of 0.2 goes through the tween engine, while 0 or a negative one triggers
            // before this call returns. The delayed call's result is dropped, so nothing here can
            // cancel it later.
            if (delay > 0.0f)
                (void)engine::Tweens::DelayedCall(delay, play);
            else
                play();
        };
    }
    if (auto* meta = GameSystems::Meta()) {
        // The threshold is read once per scene build; a change made while the scene stands is not
        // seen until the next build.
        if (meta->Bookstore)
            services.itemCountToHideWorkbench = meta->Bookstore->ItemCountToHideWorkbench();
        services.tasks = meta->TaskSystem;
    }
    return services;
}

}  // namespace
using engine::JsonSettingsReader;

// Fills the set-up in the order its parts need one another: the support factory, the records read
// with it, the level world linked into those records, and last the UI, which checks itself against
// them. The options come by value so that the features can be moved out of them.
GameScenes::Setup GameScenes::Load(Options options) {
    GameLayers::Register();
    const auto& folder = options.settingsFolder;
    Setup setup;
    setup.store = options.store;
    setup.deviceClock = options.services.deviceClock;
    setup.features = std::move(options.features);
    setup.build = options.build;
    setup.forcedCrashes = options.services.forcedCrashes;
    // Must come before the record table, whose registration is handed this factory.
    setup.supportFactory =
        GameSupportSystems::Create(options.services, options.consentAnsweredBeforehand);
    // Only needed while the records are read: registration fills it, GameParameters::Load reads
    // the settings with it, and it goes when this method returns.
    Commons::SettingsRecordTable table;
    GameSettingsRecords::Register(table, setup.supportFactory);
    setup.parameters = CoreGameplay::GameParameters::Load(folder, table);
    StartupChecks::RequireGameRecords(*setup.parameters,
                                      folder / CoreGameplay::GameParameters::TableFileName);
    const auto levelSystemFile = folder / "LevelSystemParameters.json";
    setup.levelSystemParameters =
        JsonSettingsReader::ReadFile<Commons::Levels::LevelSystemParameters>(levelSystemFile);
    StartupChecks::CheckLevelSystem(*setup.levelSystemParameters, levelSystemFile);
    // One world object serves the whole game. It is filled and checked first, then shared by
    // pointer, so the level managers and the level system see the same level data.
    auto world = std::make_shared<Level::PlovetsWorldParameters>();
    Level::LevelContentLoader::Load(options.levelsFolder, *world);
    StartupChecks::CheckLevelScene(*world, options.levelsFolder / "PlovetsWorldParameters.json",
                                   LevelScene);
    // Picks records by type, not by id, so every level manager record gets the world.
    // CreateDeveloperMenu later finds the level order and data through this link.
    for (const auto& entry : setup.parameters->Entries()) {
        if (auto level = std::dynamic_pointer_cast<
                CoreGameplay::Systems::LevelManagers::LevelManagerParameters>(entry.value)) {
            level->worldParameters = world;
        }
    }
    // Moves the last local reference away, so it has to stay below the loop above; earlier, the
    // loop would hand out null pointers.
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
    // Register files the main scene under this name, so an empty one is refused while the file at
    // fault can still be named.
    if (setup.sceneControllerSettings.MainSceneName.empty()) {
        JsonSettingsReader::Fail(sceneFile.string(), "MainSceneName", "must name the UI scene");
    }
    StartupChecks::CheckSceneController(setup.sceneControllerSettings, sceneFile);
    StartupChecks::CheckWordList();
    // Comes last because it reads setup.parameters for the shop check and setup.build for the
    // developer settings.
    LoadUi(folder, setup);
    return setup;
}

// Needs setup.parameters to be set, since it is dereferenced without a check, and setup.build to
// be final. The theme goes into the templates, and the templates into the reading of the UI
// settings, so the steps cannot trade places.
void GameScenes::LoadUi(const std::filesystem::path& folder, Setup& setup) {
    setup.localization = std::make_shared<Commons::Localization::JsonLocalizationEndpoint>();
    const auto themeFile = folder / "UiTheme.json";
    auto theme = std::make_shared<UI::UiTheme>(UI::UiTheme::Load(themeFile));
    for (const auto& entry : setup.parameters->Entries()) {
        // Both the type and the id have to match: a shop record filed under another id is not
        // checked against the theme.
        if (auto shop = std::dynamic_pointer_cast<Commons::ShopSystem::ShopSystemParameters>(
                entry.value);
            shop && entry.id == GameSystemArgs::ShopSystemParameters) {
            StartupChecks::CheckNamedShopOffers(*theme, *shop, themeFile);
        }
    }
    // The templates share the theme and the language table with the set-up. Their two panel
    // settings are put in before the loader below receives them, so that it works with complete
    // templates.
    auto templates = std::make_shared<UI::Templates::UiTemplates>(theme, setup.localization);
    templates->SetLevelSuccessSettings(std::make_shared<UI::Screens::LevelSuccessScreenSettings>(
        UI::Screens::LevelSuccessScreenSettings::Load(
            folder / UI::Screens::LevelSuccessScreenSettings::FileName)));
    templates->SetFakeRacePanelSettings(std::make_shared<UI::FakeRace::FakeRacePanelSettings>(
        UI::FakeRace::FakeRacePanelSettings::Load(folder / UI::FakeRace::FakeRacePanelSettings::FileName,
                                                  theme->Icons)));
    setup.uiTheme = theme;
    auto settings = UI::UiSettingsLoader::Load(folder / "UiSettings.json", templates);
    // The extension changes the settings in place, so it has to run before they are moved into the
    // read-only set-up below. In any other build neither developer file is read and
    // developerMenuParameters stays null.
    if (setup.build == Infrastructure::BuildKind::Developer) {
        UI::UiSettingsLoader::AddExtension(settings, folder / "DeveloperUiSettings.json", templates);
        const auto file = folder / DeveloperMenu::DeveloperMenuParameters::FileName;
        // Held as a mutable object until its check has passed; a file that fails by throwing never
        // reaches the set-up.
        auto grants = JsonSettingsReader::ReadFile<DeveloperMenu::DeveloperMenuParameters>(file);
        grants->Check(file.string());
        setup.developerMenuParameters = std::move(grants);
    }
    setup.uiSettings = std::make_shared<Commons::Sorbel::UiSettings>(std::move(settings));
}

// Collects what the menu works on from the set-up and hands it over in a single Setup call at the
// end. Records that are not found leave their services unset.
void GameScenes::CreateDeveloperMenu(const Setup& setup) {
    if (setup.build != Infrastructure::BuildKind::Developer) {
        return;
    }
    auto& object = engine::GameObject::Create("DeveloperMenu");
    object.AddComponent<DeveloperMenu::DeveloperMenuButton>();
    auto& menu = object.AddComponent<DeveloperMenu::DeveloperMenu>();
    DeveloperMenu::DeveloperMenu::Services services;
    services.store = setup.store;
    services.parameters = setup.developerMenuParameters;
    services.crashes = setup.forcedCrashes;
    if (setup.parameters) {
        // Each entry is tried against both types, and the loop does not stop at a match: with two
        // records of one type, the later one wins.
        for (const auto& entry : setup.parameters->Entries()) {
            if (auto race = std::dynamic_pointer_cast<
                    const Commons::FakeRaceSystem::FakeRaceSystemParameters>(entry.value)) {
                services.raceParameters = race;
            }
            if (auto level = std::dynamic_pointer_cast<
                    CoreGameplay::Systems::LevelManagers::LevelManagerParameters>(entry.value)) {
                services.levelManagerParameters = level;
                if (level->worldParameters) {
                    services.standardLevelOrder = level->worldParameters->standardLevelOrderContainer;
                    // Points at a member of the world but shares ownership of the whole world, so
                    // the level data stays valid for as long as the menu holds this pointer.
                    services.levelData = std::shared_ptr<const Data::LevelData>(
                        level->worldParameters, &level->worldParameters->standardLevelData);
                }
            }
        }
    }
    menu.Setup(std::move(services));
}

// Builds the first scene's objects: the UI hook first, because the initializer needs a handle to
// it, then the initializer, then the helpers that run beside it. The reference returned is to the
// initializer, already active.
GameInitializer& GameScenes::CreateInitializer(const Setup& setup) {
    auto& ui = engine::GameObject::Create("UiInitializer");
    auto& viewInitializer = ui.AddComponent<UI::PlovetsUiInitializer>();
    viewInitializer.uiSettings = setup.uiSettings;
    viewInitializer.theme = setup.uiTheme;
    viewInitializer.localization = setup.localization;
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
    // The initializer gets an endpoint even when the set-up has none; the new one is then its own
    // and is not shared with the view initializer above.
    initializer.localization =
        setup.localization ? setup.localization
                           : std::make_shared<Commons::Localization::JsonLocalizationEndpoint>();
    initializer.viewInitializer = &viewInitializer;
    // Without audio settings the pointer stays null, and GameInitializer::Start passes it on to
    // the game systems as it is.
    if (setup.audioSystemParameters) {
        initializer.audioSystem =
            Commons::Audio::AudioSystem::Create(*setup.audioSystemParameters,
                                                engine::Application::assetsPath());
    }
    // May be empty: GameInitializer::Start then puts the game's own features in its place.
    initializer.featureFactory = setup.features;
    // Replaces the status the initializer made for itself, so that whoever holds a copy of the
    // set-up sees a failed start. It must be in place before the object wakes, since Awake already
    // reports failures to it.
    initializer.startup = setup.startup;
    // Everything the initializer is to wake with must be assigned above this line.
    object.SetActive(true);
    // The countdown driver the outside-service wrappers time out with (the ad service's
    // start among them); it lives as long as the boot scene, that is the whole run.
    engine::GameObject::Create("SupportTimer")
        .AddComponent<Commons::Utility::Timer::SupportTimerDriver>(setup.deviceClock);
    // Holds the level clock while anything covers the board, for the whole run.
    UI::Views::BoardCoverWatch::Services cover;
    // Holds a handle instead of the reference, so a view initializer that has gone reads as no UI
    // rather than as a dangling pointer.
    cover.root = [view = engine::Handle<UI::PlovetsUiInitializer>(&viewInitializer)]()
        -> const Commons::Sorbel::Sorbel* {
        auto* live = view.Get();
        return live != nullptr ? live->Sorbel() : nullptr;
    };
    // Looked up on every call, since the game systems are created in GameInitializer::Start and
    // not here; until the core feature exists the answer is null.
    cover.level = [] {
        auto* core = GameSystems::Core();
        return core != nullptr ? core->LevelManager : nullptr;
    };
    engine::GameObject::Create("BoardCoverWatch")
        .AddComponent<UI::Views::BoardCoverWatch>()
        .SetServices(std::move(cover));
    engine::GameObject::Create("DeveloperKeys").AddComponent<DeveloperMenu::DeveloperKeyBindings>();
    CreateDeveloperMenu(setup);
    // Below the top bar, whose counters the player keeps reading while it shows.
    float topBar = 0.0f;
    // The bar's height as a share of the reference height: a bar of 96 on a reference of 1920
    // gives 0.05. The check for a height above 0 keeps the division valid, and without a theme or
    // UI settings the offset stays 0.
    if (setup.uiTheme && setup.uiSettings && setup.uiSettings->SetupParameters.ReferenceHeight > 0) {
        topBar = setup.uiTheme->Sizes.BarHeight /
                 static_cast<float>(setup.uiSettings->SetupParameters.ReferenceHeight);
    }
    engine::GameObject::Create("SaveFailureNotice")
        .AddComponent<Commons::SaveFailureNotice>(setup.store, topBar);
    return initializer;
}

// Only files the builders under their scene names; the objects are created when a scene is built.
// The boot builder captures a copy of the set-up, so the caller's own may go, while both copies
// still share the settings and the start-up status.
void GameScenes::Register(const Setup& setup) {
    engine::SceneManager::RegisterScene(BootScene,
                                        [setup](engine::Scene&) { CreateInitializer(setup); });
    // The theme's paper, behind the level, the bookstore and the home screen alike.
    const engine::Color paper = setup.uiTheme ? setup.uiTheme->Palette.Paper : engine::Color{};
    engine::SceneManager::RegisterScene(
        setup.sceneControllerSettings.MainSceneName, [paper](engine::Scene&) {
            auto& camera = engine::GameObject::Create("Main Camera");
            camera.SetTag(engine::Camera::kMainCameraTag);
            camera.AddComponent<engine::Camera>().SetBackgroundColor(paper);
        });
    Level::LevelScene::Register(LevelScene, paper);
    // The bookstore is built from the layout read with the meta settings.
    std::shared_ptr<const Metagame::Blueprint::BookstoreLayout> layout;
    // Stays null, like the layout, unless the meta record is found under its id and both casts
    // below succeed.
    std::shared_ptr<const Metagame::Roaming::RoamingCharacters> characters;
    if (setup.parameters) {
        for (const auto& entry : setup.parameters->Entries()) {
            if (entry.id != GameSystemArgs::MetaGameSystemParameters) {
                continue;
            }
            if (auto meta = std::dynamic_pointer_cast<Commons::MetaGame::MetaSystemSettings>(
                    entry.value)) {
                if (auto plugin = std::dynamic_pointer_cast<Metagame::Blueprint::BookstoreGlobalSettings>(
                        meta->pluginGlobalSettings)) {
                    layout = plugin->Layout;
                    characters = plugin->Characters;
                }
            }
        }
    }
    // The captured pointers keep the layout and the characters alive for every later build.
    // Without a layout an empty one is built, and the characters may be passed as null.
    // BookstoreServices is called inside the builder, so it asks for the feature roots as they are
    // when the scene is built, not at registration, which comes before the game systems exist.
    engine::SceneManager::RegisterScene(BookstoreScene, [layout, characters](engine::Scene&) {
        Metagame::Blueprint::BookstoreScene::Build(
            layout ? *layout : Metagame::Blueprint::BookstoreLayout{}, characters.get(),
            BookstoreServices());
    });
}

}  // namespace korvel::Plovets::Init
