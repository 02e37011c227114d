// The level life cycle and its fixed orders of notifications.
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Blocks/ResourceLoader.h"
#include "game/CoreGameplay/LevelSystems/Validation/WordLookup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/CoreGameplay/Environment/BackgroundChanger.h"
#include "game/CoreGameplay/Environment/PageCountIndicator.h"
#include "game/CoreGameplay/Player/DragInput.h"
#include "game/Gameflow/GameFx/GameFxRaiser.h"
#include "game/Level/LevelScene.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

// Takes a level from scene load to unload and tells the view, lives, trackers, analytics and
// global events about its steps. LevelProcessBegin loads the scene, OnSceneLoaded creates and
// starts the level, and EndLevel settles the result. LevelProcessEnd or PrepareNextLevel then
// unloads, and OnSceneUnloaded reads levelState and unloadCallback to decide what follows.
// Initialize has to come before the first load, because the level index is read through the
// provider it stores. Optional listeners are tested for null and skipped when absent.
LevelManager::LevelManager(std::shared_ptr<const LevelManagerParameters> parametersValue,
                           Commons::Persistence& store, LevelTimeLinks timeLinks,
                           LivesSystem::IPlayerLivesSystem* lives, std::string appVersion,
                           LevelFlowReceivers receiversValue)
    : parameters(std::move(parametersValue)),
      playerLivesSystem(lives),
      receivers(std::move(receiversValue)),
      levelPersistenceController(*this, store, std::move(appVersion)),
      stageController(parameters->stageControllerSettings, *this, levelPersistenceController,
                      std::move(timeLinks), receivers),
      sceneLoader(
          SceneNameOf(*parameters), [this] { OnSceneLoaded(); }, [this] { OnSceneUnloaded(); }),
      store(store) {
    using LevelSystems::Blocks::ResourceLoader;
    // A template registered earlier under this name is kept, so building another manager does not
    // register it twice.
    if (!engine::Resources::HasTemplate(ResourceLoader::PlovetCell)) {
        ResourceLoader::RegisterTemplates();
    }
    if (!engine::Resources::HasTemplate(Player::PlovetsPlayerEntity::DefaultResourceName)) {
        Player::PlayerControlSettings controls;
        controls.picker.hitLayerMask = Level::LevelScene::PickerLayerMask();
        Player::PlovetsPlayerEntity::RegisterTemplate(controls);
    }
    // Without the text asset the word lookup is left as it was, and construction goes on.
    if (auto words = engine::Resources::LoadTextAsset("Words")) {
        LevelSystems::Validation::WordLookup::InitializeRuntime(words->text());
    }
}

// A missing world record and an empty scene name both fall back to LevelSceneName. The constructor
// needs the result while building sceneLoader.
std::string LevelManager::SceneNameOf(const LevelManagerParameters& parameters) {
    if (parameters.worldParameters && !parameters.worldParameters->LevelSceneName().empty()) {
        return parameters.worldParameters->LevelSceneName();
    }
    return LevelSceneName;
}

std::shared_ptr<LevelManager> LevelManager::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record, Commons::Persistence& store,
    LivesSystem::IPlayerLivesSystem* playerLivesSystem, LevelFlowReceivers receivers,
    LevelTimeLinks timeLinks) {
    // The cast gives null for a null record as well as for one of another class, so both end in
    // the exception below.
    auto parameters = std::dynamic_pointer_cast<LevelManagerParameters>(record);
    if (!parameters) {
        throw std::invalid_argument(
            "[LevelManager] its settings record is not a LevelManagerParameters");
    }
    return std::make_shared<LevelManager>(parameters, store, std::move(timeLinks), playerLivesSystem,
                                          engine::Application::version(), std::move(receivers));
}

// Runs the manager on its own play area. The shared pointer is stored first because the other
// overload keeps only a raw pointer, and the visual provider also gets a reference to the same
// object. The play area itself is not measured here: that waits for OnSceneLoaded, when the
// scene's camera is there.
void LevelManager::Initialize(std::shared_ptr<ILevelIndexProvider> provider) {
    if (!provider)
        throw std::invalid_argument("[LevelManager] no level index provider");
    sharedIndexProvider = std::move(provider);
    usesOwnGameplayArea = true;
    Initialize(*sharedIndexProvider, ownGameplayArea);
    visualProvider = std::make_unique<LevelVisuals::LevelVisualProvider>(
        std::make_shared<const LevelVisuals::GameVisualParameters>(parameters->gameVisualParameters),
        *sharedIndexProvider, *this);
}

// The delayed call started in OnSceneUnloaded captures this, so it must not fire after the manager
// is gone.
LevelManager::~LevelManager() {
    nextLevelTimer.Kill(false);
}

// The pointer is held in two places, here for level moments and in the stage controller for its
// own calls. Change both together, or one of them keeps calling a view that has been removed.
void LevelManager::SetView(ICoreGameplayView* view) {
    coreGameplayView = view;
    stageController.SetGameplayView(view);
}

void LevelManager::Initialize(ILevelIndexProvider& provider, const GameplayAreaSystem& area,
                              std::optional<LevelSystems::Grid::GridVisuals> visuals) {
    levelIndexProvider = &provider;
    // Casting the address and not the reference gives null instead of an exception when the
    // current player entity is of another class.
    player =
        dynamic_cast<Player::PlovetsPlayerEntity*>(&Commons::Player::PlayerEntity::Current(store));
    // A caller's visuals win; otherwise they are built from the settings. Either way the optional
    // is filled by the time it is dereferenced below.
    if (!visuals) {
        visuals = LevelSystems::Grid::GridVisuals{
            parameters->cellSettings,
            std::make_shared<LevelSystems::Blocks::BlockPieceThemeSettings>(
                parameters->blockTheme)};
    }
    stageController.Initialize(area, std::move(*visuals), parameters->gridDeveloperSettings,
                               parameters->stagingDeveloperSettings);
    skipLevelWatched =
        GameplayEvents::OnSkipLevelRVWatched.SubscribeScoped([this] { OnSkipLevelRVWatched(); });
}

void LevelManager::OnSkipLevelRVWatched() {
    // A video answered after its level ended (or before the next began) skips nothing.
    if (levelState != LevelState::Started)
        return;
    engine::Debug::Log(fmt::format("[LevelManager] level {} is skipped by a rewarded video",
                                   levelParameters.levelIndex + 1));
    // Through the stage controller, so the clock and the forced ads hear of the end too.
    stageController.EndLevel(true, -1.0f);
}

void LevelManager::IntroduceAnalytics(ICoreAnalytics* analytics) {
    pvAnalytics = analytics;
    stageController.IntroduceAnalytics(analytics);
}

// Turns the zero-based index into a one-based name padded to four digits: 0 gives Level_0001 and
// 41 gives Level_0042. Larger numbers simply grow, so 9999 gives Level_10000.
std::string LevelManager::LevelSceneNameOf(int levelIndex) {
    return fmt::format("Level_{:04d}", levelIndex + 1);
}

std::optional<std::string> LevelManager::TryGetTutorialID() const {
    if (currentLevelDatum == nullptr)
        return std::nullopt;
    return currentLevelDatum->tutorialID;
}

// Sets both pointers together so that they describe the same level. The clock entry is found by
// the level's name and not by its index, and is null for a level without one.
void LevelManager::SetCurrentLevel(int levelIndex) {
    currentLevelDatum = &parameters->GetLevelDatum(levelIndex);
    currentLevelTimeDatum = parameters->GetLevelTimeDatum(currentLevelDatum->levelName);
}

// More than a getter: it selects the provider's current level again, so the current level and
// clock pointers change with it. Calling it after a win has raised the index would move them on to
// the next level.
LevelParameters LevelManager::GetLevelParameters() {
    if (levelIndexProvider == nullptr) {
        throw std::logic_error("[LevelManager] no level index provider: Initialize first");
    }
    const int levelIndex = levelIndexProvider->LevelIndex();
    SetCurrentLevel(levelIndex);
    LevelParameters result;
    result.levelIndex = levelIndex;
    result.levelType = LevelType::Standard;
    result.levelTimeDatum = CurrentLevelTimeDatum();
    result.difficulty = currentLevelDatum->difficulty;
    return result;
}

// The callback and the state are in place before the load is requested, so OnSceneLoaded finds
// them however soon it runs.
void LevelManager::LevelProcessBegin(std::function<void()> onLoaded) {
    onLevelLoaded = std::move(onLoaded);
    levelState = LevelState::Loading;
    sceneLoader.Load();
}

void LevelManager::OnSceneLoaded() {
    // The camera comes with the scene, so the play area takes it again after a load and before the
    // board is laid out. Without a main camera the area keeps its earlier setting.
    if (usesOwnGameplayArea && engine::Camera::main() != nullptr)
        ownGameplayArea.Initialize();
    for (auto* drag : engine::Object::FindObjectsOfType<Player::DragInput>(true))
        drag->SetMaxDragMagnitudePerFrame(parameters->maxDragMagnitudePerFrame);
    if (onLevelLoaded)
        onLevelLoaded();
    if (receivers.poolSystem)
        receivers.poolSystem->Buffer();
    // The scene, the callback and the pools are ready at this point, but no level is created or
    // started, and this method leaves the state at Loading.
    if (willNotCreateTheLevel)
        return;
    // The look is chosen before CreateLevel so that the stage controller already holds this
    // level's visuals when it sets the level up. The provider exists only after the Initialize
    // overload that takes a shared index provider.
    if (visualProvider) {
        visualProvider->UpdateLevelVisualIndex();
        stageController.SetVisuals(visualProvider->GridVisuals());
        // The band's background fills the camera's view behind the board.
        const engine::Color* background = visualProvider->GetCurrentLevelBGSprite();
        if (background != nullptr && engine::Camera::main() != nullptr)
            engine::Camera::main()->SetBackgroundColor(*background);
        AddEnvironment();
    }
    CreateLevel(levelIndexProvider->LevelIndex());
    StartLevel();
}

void LevelManager::AddEnvironment() {
    // Made once for as long as the scene holding it lives.
    if (environment.IsAlive())
        return;
    // A backdrop behind every square, far larger than any view of the level.
    engine::GameObject& made = engine::GameObject::Create("Level Environment");
    environment = made;
    engine::GameObject& backdrop = engine::GameObject::Create("Grid Background");
    backdrop.transform().SetParent(&made.transform(), false);
    auto& renderer = backdrop.AddComponent<engine::SpriteRenderer>();
    // The side is eight times the camera size, and the square is centred on its parent.
    const float extent = 8.0f * Level::LevelScene::CameraSize;
    renderer.SetSize({extent, extent});
    renderer.SetSortingOrder(-30000);
    made.AddComponent<Environment::BackgroundChanger>().Setup(
        visualProvider.get(), engine::Handle<engine::SpriteRenderer>(renderer), nullptr, nullptr);
    engine::GameObject& pageCount = engine::GameObject::Create("Page Count");
    pageCount.transform().SetParent(&made.transform(), false);
    pageCount.SetActive(false);
    auto& label = pageCount.AddComponent<engine::TextRenderer>();
    // The developer setting that turns it on comes with the developer menu.
    made.AddComponent<Environment::PageCountIndicator>().Setup(label, [] { return false; });
}

// The order matters. The current level is selected before the saved record is read, because the
// record's keeper works against this manager and can ask it for the level. The record is in turn
// read before the stage controller sets up, so that a resumed level can start from it.
// GetLevelParameters selects the level once more from the provider, so levelIndex has to be the
// provider's own index, as it is when OnSceneLoaded calls this.
void LevelManager::CreateLevel(int levelIndex) {
    const std::string sceneName = LevelSceneNameOf(levelIndex);
    SetCurrentLevel(levelIndex);
    levelPersistenceController.DeserializePersistence();
    levelParameters = GetLevelParameters();
    if (receivers.activityTrackerSystem)
        receivers.activityTrackerSystem->LevelStarted();
    if (Player::PlovetsPlayerEntity* entity = GamePlayer()) {
        entity->PrepareForLevel(engine::Vector3::zero(), engine::Quaternion::identity(), sceneName);
    }
    if (coreGameplayView != nullptr)
        coreGameplayView->OnLevelCreated(levelParameters);
    stageController.SetupForNewLevel(levelParameters, levelParameters.levelTimeDatum);
}

// The view, the lives, the player and the analytics hear of the start before the first phase is
// loaded. The state becomes Started only after that load, so a skip video answered in between is
// ignored by OnSkipLevelRVWatched. The global event goes out last, when its listeners can find a
// level that is fully running.
void LevelManager::StartLevel() {
    if (coreGameplayView != nullptr)
        coreGameplayView->OnLevelStarted(levelParameters);
    if (playerLivesSystem != nullptr)
        playerLivesSystem->LevelStarted();
    if (Player::PlovetsPlayerEntity* entity = GamePlayer())
        entity->StartLevel();
    if (pvAnalytics != nullptr)
        pvAnalytics->LevelStarted();
    stageController.LoadInitialPhase();
    levelState = LevelState::Started;
    GameplayEvents::TriggerLevelStarted(levelParameters);
    // The sound of the level screen's difficulty banner.
    if (levelParameters.difficulty > Data::LevelDifficulty::Medium)
        Gameflow::GameFx::RaiseFxEvent(Gameflow::GameFx::GameFxEvents::HardLevelIndicator);
}

// Settles the result between two view calls: OnLevelResulting comes before anything has changed,
// OnLevelResulted after the index, the record and the player are done. levelParameters is not
// fetched again, so after a win at index 4 the later listeners still receive 4 although the
// provider has been asked to move on. The scene stays loaded until LevelProcessEnd or
// PrepareNextLevel.
void LevelManager::EndLevel(bool success, float remainingTime) {
    const LevelResultParameters result{success, remainingTime};
    if (coreGameplayView != nullptr)
        coreGameplayView->OnLevelResulting(levelParameters, result);
    if (playerLivesSystem != nullptr)
        playerLivesSystem->LevelResulting(result);
    if (receivers.currencyTrackerSystem)
        receivers.currencyTrackerSystem->LevelResulted(levelParameters, result);
    if (receivers.activityTrackerSystem)
        receivers.activityTrackerSystem->LevelCompleted(success);
    if (pvAnalytics != nullptr)
        pvAnalytics->LevelResulted(result);
    // From here on a late skip video does nothing, since the state is no longer Started.
    levelState = success ? LevelState::Success : LevelState::Failed;
    stageController.SetStagePlaying(false);
    // The index goes up before the emptied record is written, so that one write carries both:
    // a won level is never lost to a crash between the two.
    if (success && levelIndexProvider != nullptr) {
        levelIndexProvider->RequestStandardLevelIndexIncrease();
    }
    levelPersistenceController.LevelEnded();
    if (Player::PlovetsPlayerEntity* entity = GamePlayer())
        entity->EndLevel(success);
    GameplayEvents::TriggerLevelResulted(levelParameters, result);
    if (coreGameplayView != nullptr)
        coreGameplayView->OnLevelResulted(levelParameters, result);
}

// The stage is cleaned up while its scene is still loaded, and the state is set before the unload
// is requested, because OnSceneUnloaded branches on it.
void LevelManager::LevelProcessEnd() {
    if (coreGameplayView != nullptr)
        coreGameplayView->OnLevelDestroying(levelParameters);
    stageController.CleanUp();
    levelState = LevelState::Destroying;
    sceneLoader.Unload();
}

// The state is overwritten after the unload has been requested, so this relies on OnSceneUnloaded
// running later than this call. Run from inside Unload, it would find Destroying and take the
// ordinary exit, and no next level would begin.
void LevelManager::PrepareNextLevel() {
    LevelProcessEnd();
    levelState = LevelState::DestroyingButAwaitingNext;
}

// Unloads without telling the view, cleaning up the stage or changing the state. A callback given
// here takes the place of the ordinary notifications in OnSceneUnloaded; with an empty one those
// notifications go out as usual.
void LevelManager::ForceLevelProcessEnd(std::function<void()> stashMetaUnloaded) {
    if (!sceneLoader.IsLoaded()) {
        // No scene will unload: a kept callback would wait for ever, or take over the
        // next ordinary unload and skip its notifications.
        if (stashMetaUnloaded)
            stashMetaUnloaded();
        return;
    }
    unloadCallback = std::move(stashMetaUnloaded);
    sceneLoader.Unload();
}

// Has three exits, tried in order: a waiting next level, a forced end with a callback, and the
// ordinary end. The first is tested before the callback, so a callback stored while a next level
// is awaited stays for a later unload.
void LevelManager::OnSceneUnloaded() {
    if (levelState == LevelState::DestroyingButAwaitingNext) {
        if (coreGameplayView != nullptr)
            coreGameplayView->OnLevelDestroyed(levelParameters);
        if (playerLivesSystem != nullptr)
            playerLivesSystem->LevelDestroyed();
        if (receivers.currencyTrackerSystem)
            receivers.currencyTrackerSystem->LevelDestroyed();
        if (coreGameplayView != nullptr)
            coreGameplayView->OnLevelCreating(levelParameters);
        // The timer is stored so that the destructor can stop it. Until it fires the state remains
        // DestroyingButAwaitingNext.
        nextLevelTimer =
            engine::Tweens::DelayedCall(NextLevelDelay, [this] { LevelProcessBegin(); });
        return;
    }
    if (unloadCallback) {
        // The callback is moved out and the member cleared before the call, so that a callback
        // which forces another end can store a new one without having it wiped afterwards. The
        // explicit null is needed because a moved-from std::function is left in an unspecified
        // state.
        auto callback = std::move(unloadCallback);
        unloadCallback = nullptr;
        callback();
        return;
    }
    levelState = LevelState::Inactive;
    if (coreGameplayView != nullptr)
        coreGameplayView->OnLevelDestroyed(levelParameters);
    if (receivers.currencyTrackerSystem)
        receivers.currencyTrackerSystem->LevelDestroyed();
    if (playerLivesSystem != nullptr)
        playerLivesSystem->LevelDestroyed();
    if (receivers.gameplayRecorder)
        receivers.gameplayRecorder->LevelQuit();
    GameplayEvents::TriggerLevelDestroyed();
}

// Keeps the level clock, the activity tracker and the player in step; pausing the clock directly
// through the stage controller would leave the other two running.
void LevelManager::PauseLevelTimer(bool pause) {
    stageController.TimeController().PauseTimer(pause);
    if (receivers.activityTrackerSystem)
        receivers.activityTrackerSystem->PauseLevelTimer(pause);
    if (Player::PlovetsPlayerEntity* entity = GamePlayer())
        entity->LevelPaused(pause);
}

void LevelManager::SetRemainingTimeIndicatorUI(IRemainingTimeIndicator* indicator) {
    stageController.TimeController().SetTimeIndicator(indicator);
}

void LevelManager::SetExtraTimeOfferView(IExtraTimeOfferView* view) {
    stageController.TimeController().SetExtraTimeOfferView(view);
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
