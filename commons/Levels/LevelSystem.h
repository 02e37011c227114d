// The foundation's generic level flow: creates the game's level object by type name, keeps
// the level index in the save store, moves it on when a level is won and sets up the next
// level once the current one has been destroyed. This game runs its own level manager and
// does not create it.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "commons/Levels/ILevel.h"
#include "commons/Levels/LevelSystemParameters.h"
#include "commons/Levels/LevelTypeRegistry.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/Event.h"

namespace korvel::Commons::Levels {

class LevelSystem {
public:
    // Initialised from the record's five fields; a record that is not a
    // LevelSystemParameters throws ArgumentException naming it.
    static std::shared_ptr<LevelSystem> Create(const std::shared_ptr<ISystemParameters>& parameters,
                                               std::shared_ptr<const LevelTypeRegistry> registry,
                                               Persistence& store);

    LevelSystem(std::shared_ptr<const LevelTypeRegistry> registry, Persistence& store);
    LevelSystem(const LevelSystem&) = delete;
    LevelSystem& operator=(const LevelSystem&) = delete;

    // Unknown names throw ArgumentException "ILevel implementation NAME not found!" or
    // "ILevelWorld implementation NAME not found!".
    void Initialize(float successDelay, float failureDelay, const std::string& levelTypeName,
                    const std::string& levelWorldTypeName,
                    std::shared_ptr<ISystemParameters> worldParameters);

    void SetupLevel(bool startLevelAutomatically);
    void ClearLevel() { ClearLevel(false, false); }
    void ClearLevel(bool preserveLevelData, bool setupNewLevelImmediately);
    void StartLevel();
    void RestartLevel(bool startLevelAutomatically);
    void StartNextLevel(bool startLevelAutomatically);
    void RequestRevive() {}
    void RequestSkip() {}
    template <class T>
    bool TryGetLevelProperty(const std::string& propertyKey, T& value) {
        std::any found;
        if (!RequireLevel().TryGetLevelProperty(propertyKey, found))
            return false;
        if (const T* typed = std::any_cast<T>(&found)) {
            value = *typed;
            return true;
        }
        return false;
    }
    // The index under save key 10000 plus one, in memory.
    void IncrementLevelIndex();
    // The value under save key 10000, stored as 0 when absent.
    [[nodiscard]] int LevelIndex() const;

    void LevelResulted(int levelIndex, bool success);
    void LevelDestroyed(int levelIndex);

    [[nodiscard]] ILevel* CurrentLevel() const { return level.get(); }

private:
    ILevel& RequireLevel() const;

    std::shared_ptr<const LevelTypeRegistry> registry;
    Persistence& store;
    float levelSuccessSignalDelay = 0.0f;
    float levelFailureSignalDelay = 0.0f;
    const LevelTypeRegistry::LevelMaker* levelType = nullptr;
    std::string levelTypeShortName;
    LevelWorldType levelWorldType;
    std::shared_ptr<ISystemParameters> worldParametersRecord;
    ILevelWorldParameters* worldParameters = nullptr;
    bool setupNewLevelAfterLevelDestruction = false;
    bool startLevelAutomaticallyAfterLevelSetup = false;
    std::shared_ptr<ILevel> level;
    engine::Subscription resulted;
    engine::Subscription destroyed;
};

}  // namespace korvel::Commons::Levels
