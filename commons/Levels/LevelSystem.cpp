// Setting up, clearing and moving on between levels of the generic level flow.
#include "commons/Levels/LevelSystem.h"

#include <stdexcept>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/Levels/LevelEvents.h"
#include "commons/Persistence/CommonData.h"

namespace korvel::Commons::Levels {

// Runs levels one after another, driven by events. Create builds the system and has Initialize
// turn the two type names into makers and subscribe to the resulted and destroyed events.
// SetupLevel then makes a level and hands it the stored index, delays and world maker. Clearing
// only notes whether a new level is wanted; LevelDestroyed makes it once the event arrives. A won
// result raises the stored index before that, provided it is raised first.
std::shared_ptr<LevelSystem> LevelSystem::Create(const std::shared_ptr<ISystemParameters>& parameters,
                                                 std::shared_ptr<const LevelTypeRegistry> registry,
                                                 Persistence& store) {
    // The cast also yields null for a null record, so that case throws the same exception.
    auto record = std::dynamic_pointer_cast<LevelSystemParameters>(parameters);
    if (!record)
        throw ArgumentException("[LevelSystem] the record is not a LevelSystemParameters",
                                "parameters");
    auto system = std::make_shared<LevelSystem>(std::move(registry), store);
    system->Initialize(record->levelSuccessSignalDelay, record->levelFailureSignalDelay,
                       record->levelTypeName, record->levelWorldTypeName,
                       record->levelWorldParameters);
    return system;
}

LevelSystem::LevelSystem(std::shared_ptr<const LevelTypeRegistry> registryValue, Persistence& storeValue)
    : registry(std::move(registryValue)), store(storeValue) {
    if (!registry)
        throw ArgumentNullException("[LevelSystem] needs the level type registry", "registry");
}

void LevelSystem::Initialize(float successDelay, float failureDelay,
                             const std::string& levelTypeName,
                             const std::string& levelWorldTypeName,
                             std::shared_ptr<ISystemParameters> worldParametersValue) {
    levelSuccessSignalDelay = successDelay;
    levelFailureSignalDelay = failureDelay;
    // This points into the registry's map and is valid because the system shares ownership of the
    // registry; the world maker below is copied instead.
    levelType = registry->FindLevel(levelTypeName);
    if (levelType == nullptr)
        throw ArgumentException("ILevel implementation " + levelTypeName + " not found!",
                                "levelTypeName");
    // Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole name is kept;
    // "korvel.Commons.Levels.NoopLevel" becomes "NoopLevel".
    levelTypeShortName = levelTypeName.substr(levelTypeName.rfind('.') + 1);
    const LevelWorldType* world = registry->FindWorld(levelWorldTypeName);
    if (world == nullptr)
        throw ArgumentException("ILevelWorld implementation " + levelWorldTypeName + " not found!",
                                "levelWorldTypeName");
    levelWorldType = *world;
    worldParametersRecord = std::move(worldParametersValue);
    // A borrowed view of the record held above; it is null for a missing record or one without
    // this interface, and the level's Create then receives null.
    worldParameters = dynamic_cast<ILevelWorldParameters*>(worldParametersRecord.get());
    if (worldParameters != nullptr)
        worldParameters->Initialize();
    // The handlers capture this, so both subscriptions are members, declared last and therefore
    // destroyed first.
    resulted = LevelEvents::OnLevelResulted.SubscribeScoped(
        [this](int index, bool success) { LevelResulted(index, success); });
    destroyed =
        LevelEvents::OnLevelDestroyed.SubscribeScoped([this](int index) { LevelDestroyed(index); });
}

ILevel& LevelSystem::RequireLevel() const {
    if (!level)
        throw std::logic_error("[LevelSystem] no level has been set up");
    return *level;
}

void LevelSystem::SetupLevel(bool startLevelAutomatically) {
    if (levelType == nullptr)
        throw std::logic_error("[LevelSystem] SetupLevel before Initialize");
    // Made into a local first, so a maker that returns null leaves the current level in place.
    std::shared_ptr<ILevel> created = (*levelType)();
    if (!created)
        throw ArgumentException("Cannot create ILevel instance from type: " + levelTypeShortName,
                                "levelType");
    level = std::move(created);
    startLevelAutomaticallyAfterLevelSetup = startLevelAutomatically;
    level->Create(LevelIndex(), levelSuccessSignalDelay, levelFailureSignalDelay,
                  startLevelAutomatically, levelWorldType, worldParameters);
}

void LevelSystem::ClearLevel(bool preserveLevelData, bool setupNewLevelImmediately) {
    // Set before Clear, because the destroyed event may be raised during that call and
    // LevelDestroyed reads this flag.
    setupNewLevelAfterLevelDestruction = setupNewLevelImmediately;
    RequireLevel().Clear(preserveLevelData);
}

void LevelSystem::StartLevel() {
    RequireLevel().Start();
}

void LevelSystem::RestartLevel(bool startLevelAutomatically) {
    startLevelAutomaticallyAfterLevelSetup = startLevelAutomatically;
    ClearLevel(true, true);
}

void LevelSystem::StartNextLevel(bool startLevelAutomatically) {
    startLevelAutomaticallyAfterLevelSetup = startLevelAutomatically;
    // The index is not raised here but only by a successful result, so after a failed level this
    // sets up the same index again, without its preserved data.
    ClearLevel(false, true);
}

void LevelSystem::LevelDestroyed(int) {
    if (setupNewLevelAfterLevelDestruction)
        SetupLevel(startLevelAutomaticallyAfterLevelSetup);
}

void LevelSystem::LevelResulted(int, bool success) {
    if (success)
        IncrementLevelIndex();
}

void LevelSystem::IncrementLevelIndex() {
    store.SetData<std::int32_t>(CommonData::LevelIndex, LevelIndex() + 1);
}

int LevelSystem::LevelIndex() const {
    return store.GetData<std::int32_t>(CommonData::LevelIndex, 0);
}

}  // namespace korvel::Commons::Levels
