// Keeps the in-progress level record in the save store, so a level left unfinished (quit, or
// the app closed) resumes at its phase, placements, revealed letters and remaining time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "commons/Persistence/Persistence.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelDataPersistenceController.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelManager.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelDataPersistence.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class LevelPersistenceController final : public ILevelDataPersistenceController {
public:
    // The save key of the standard level's record.
    static constexpr std::int32_t RecordKey = 7;

    // appVersion is the running app's version, written into every new record. errorLog hears
    // a stored record that cannot be used (default: the engine's error log).
    LevelPersistenceController(const ILevelManager& levelManager, Commons::Persistence& store,
                               std::string appVersion,
                               std::function<void(const std::string&)> errorLog = {});
    LevelPersistenceController(const LevelPersistenceController&) = delete;
    LevelPersistenceController& operator=(const LevelPersistenceController&) = delete;

    // Takes the stored record when it belongs to the current level and was written by an app
    // at least as new as the level's data demands; otherwise starts a fresh one.
    void DeserializePersistence();
    // A fresh record for the current level (full time, first phase), saved at once.
    void CreateNewPersistence();
    void SerializePersistence() override;
    void ResetLevelPersistence() override { CreateNewPersistence(); }
    LevelDataPersistence& LevelPersistence() override;
    // The level has a result: the record is emptied and saved at once.
    void LevelEnded();

private:
    bool BelongsToCurrentLevel(const LevelDataPersistence& stored) const;
    void Install(std::shared_ptr<LevelDataPersistence> next);

    const ILevelManager& levelManager;
    Commons::Persistence& store;
    std::string appVersion;
    std::function<void(const std::string&)> errorLog;
    std::shared_ptr<LevelDataPersistence> record;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
