// The life of one level at a time: loads the level scene, creates the level from the current
// level index's data (resuming its saved record), starts it, ends it with a result, and
// unloads the scene for good or to go straight on to the next (or the same) level. Tells the
// view, the lives, the trackers, the analytics, the recorder, the player and the gameplay-event
// listeners in fixed orders.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "commons/Persistence/Persistence.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/CoreGameplay/Player/PlovetsPlayerEntity.h"
#include "game/CoreGameplay/Systems/GameplayAreaSystem.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelVisuals/LevelVisualProvider.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreAnalytics.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreGameplayView.h"
#include "game/CoreGameplay/Systems/LevelManagers/IExtraTimeOfferView.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelManager.h"
#include "game/CoreGameplay/Systems/LevelManagers/IRemainingTimeIndicator.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelFlowReceivers.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManagerParameters.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelPersistenceController.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelSceneLoader.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelState.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelTimeLinks.h"
#include "game/CoreGameplay/Systems/LevelManagers/StageController.h"
#include "game/CoreGameplay/Systems/LivesSystem/IPlayerLivesSystem.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class LevelManager final : public ILevelManager {
public:
    // The seconds between the unload of a finished level and the load of the next.
    static constexpr float NextLevelDelay = 0.5f;
    // The level scene when the catalogue names none.
    static constexpr const char* LevelSceneName = "Level";

    // The start-up's factory over the settings record (a LevelManagerParameters), the save
    // store, the lives (which must outlive the manager), the systems the level flow reports
    // to and the clock's links to the game-wide services, with the running app's version.
    static std::shared_ptr<LevelManager> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
        Commons::Persistence& store, LivesSystem::IPlayerLivesSystem* playerLivesSystem = nullptr,
        LevelFlowReceivers receivers = {}, LevelTimeLinks timeLinks = {});

    // The store keeps the in-progress level record; lives may be null until the lives system
    // exists.
    LevelManager(std::shared_ptr<const LevelManagerParameters> parameters,
                 Commons::Persistence& store, LevelTimeLinks timeLinks,
                 LivesSystem::IPlayerLivesSystem* playerLivesSystem, std::string appVersion,
                 LevelFlowReceivers receivers = {});
    ~LevelManager() override;
    LevelManager(const LevelManager&) = delete;
    LevelManager& operator=(const LevelManager&) = delete;

    void SetView(ICoreGameplayView* view);
    // The provider and the play area must outlive the manager. Takes the current player. The
    // board looks come from the settings record unless visuals are given.
    void Initialize(ILevelIndexProvider& levelIndexProvider, const GameplayAreaSystem& gameplayArea,
                    std::optional<LevelSystems::Grid::GridVisuals> visuals = std::nullopt);
    // The game flow's form: the play area follows the main camera of the loaded level.
    void Initialize(std::shared_ptr<ILevelIndexProvider> levelIndexProvider);
    bool IsLevelLoaded() const { return sceneLoader.IsLoaded(); }
    void IntroduceAnalytics(ICoreAnalytics* analytics);

    void LevelProcessBegin(std::function<void()> onLoaded = {});
    void PrepareNextLevel();
    void LevelProcessEnd();
    // Unloads the level scene with no clean-up and calls back once it is gone; at once when no
    // level scene is loaded.
    void ForceLevelProcessEnd(std::function<void()> stashMetaUnloaded);
    void EndLevel(bool success, float remainingTime) override;
    // A watched skip-level video: the running level ends as won, with no time left to count
    // (-1). Heard from Initialize on; a level that is not running then is left alone.
    void OnSkipLevelRVWatched();

    void Update(float deltaTime) { stageController.Update(deltaTime); }
    void PauseLevelTimer(bool pause);
    void SetRemainingTimeIndicatorUI(IRemainingTimeIndicator* indicator);
    void SetExtraTimeOfferView(IExtraTimeOfferView* view);

    // The upcoming level's parameters; also makes it the current level datum.
    LevelParameters GetLevelParameters();

    const Data::LevelDatum* CurrentLevelDatum() const override { return currentLevelDatum; }
    const Data::LevelTimeDatum* CurrentLevelTimeDatum() const override {
        return currentLevelTimeDatum ? &*currentLevelTimeDatum : nullptr;
    }
    [[nodiscard]] std::optional<std::string> TryGetTutorialID() const override;

    LevelParameters Parameters() const { return levelParameters; }
    // Null unless the game flow initialised the manager.
    const LevelVisuals::LevelVisualProvider* VisualProvider() const { return visualProvider.get(); }
    int StageNumber() const { return stageController.PhaseIndex() + 1; }
    StageController& GetStageController() { return stageController; }
    LevelPersistenceController& PersistenceController() { return levelPersistenceController; }
    LevelState State() const { return levelState; }
    bool WillAutoCreateTheNextLevel() const { return !willNotCreateTheLevel; }
    void SetWillAutoCreateTheNextLevel(bool value) { willNotCreateTheLevel = !value; }
    const LevelSceneLoader& SceneLoader() const { return sceneLoader; }

    // "Level_0012" for index 11.
    static std::string LevelSceneNameOf(int levelIndex);

private:
    void OnSceneLoaded();
    void OnSceneUnloaded();
    void CreateLevel(int levelIndex);
    void StartLevel();
    void SetCurrentLevel(int levelIndex);
    Player::PlovetsPlayerEntity* GamePlayer() const { return player.Get(); }

    std::shared_ptr<const LevelManagerParameters> parameters;
    // Keeps the catalogue's scene name before the scene loader is built.
    static std::string SceneNameOf(const LevelManagerParameters& parameters);
    LivesSystem::IPlayerLivesSystem* playerLivesSystem;
    LevelFlowReceivers receivers;
    LevelPersistenceController levelPersistenceController;
    StageController stageController;
    // The loaded level scene's backdrop and its changer.
    void AddEnvironment();
    // The game flow's form only: tests that hand in their own looks keep them.
    std::unique_ptr<LevelVisuals::LevelVisualProvider> visualProvider;
    engine::Handle<engine::GameObject> environment;
    LevelSceneLoader sceneLoader;
    Commons::Persistence& store;

    ICoreAnalytics* pvAnalytics = nullptr;
    ICoreGameplayView* coreGameplayView = nullptr;
    ILevelIndexProvider* levelIndexProvider = nullptr;
    // The game flow's form keeps its provider (the game flow) alive for the board looks, which
    // read the level index by reference. No cycle: the game flow reaches the core game by
    // plain pointer and owns nothing of it, so both go when the game's systems do.
    std::shared_ptr<ILevelIndexProvider> sharedIndexProvider;
    GameplayAreaSystem ownGameplayArea;
    bool usesOwnGameplayArea = false;
    engine::Handle<Player::PlovetsPlayerEntity> player;

    LevelParameters levelParameters;
    LevelState levelState = LevelState::Inactive;
    const Data::LevelDatum* currentLevelDatum = nullptr;
    std::optional<Data::LevelTimeDatum> currentLevelTimeDatum;

    std::function<void()> onLevelLoaded;
    std::function<void()> unloadCallback;
    bool willNotCreateTheLevel = false;
    engine::Tween nextLevelTimer;
    engine::Subscription skipLevelWatched;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
