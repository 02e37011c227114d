// Loading, replacing and writing the in-progress level record.
#include "game/CoreGameplay/Systems/LevelManagers/LevelPersistenceController.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Debug.h"
#include "game/Infrastructure/Utilities/AppVersionUtility.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

using Infrastructure::Utilities::AppVersionUtility;

// Holds one level record in memory and mirrors it under a single save key. Loading asks the level
// manager for its current level, so that must be set first; the stored record is then either
// adopted or replaced by a fresh one. Each replacement goes through the same step, which swaps the
// record and saves it at once, while changes made through the handed-out reference reach the store
// only when serialization is called. The record starts as an empty object, so the reference is
// valid even before loading.
LevelPersistenceController::LevelPersistenceController(
    const ILevelManager& levelManagerValue, Commons::Persistence& storeValue,
    std::string appVersionValue, std::function<void(const std::string&)> errorLogValue)
    : levelManager(levelManagerValue),
      store(storeValue),
      appVersion(std::move(appVersionValue)),
      errorLog(std::move(errorLogValue)),
      record(std::make_shared<LevelDataPersistence>()) {}

void LevelPersistenceController::DeserializePersistence() {
    std::shared_ptr<LevelDataPersistence> stored;
    try {
        stored = store.GetData<LevelDataPersistence>(RecordKey,
                                                     std::make_shared<LevelDataPersistence>());
    } catch (const Commons::InvalidCastError& error) {
        // Something else sits under the level's key: the level starts afresh and the fresh
        // record takes the key; the rest of the save is untouched.
        std::string message =
            std::string("[LevelPersistenceController] save key ") + std::to_string(RecordKey) +
            " does not hold a level record, starting the level afresh: " + error.what();
        if (errorLog) {
            errorLog(message);
        } else {
            engine::Debug::LogError(message);
        }
        // Must come before the fresh record is created below, since that saves under the same key.
        store.SetAside(RecordKey, error.what());  // the file is kept as it was
    }
    // After a failed cast stored is still null, so it takes the same way out as a record of
    // another level. An adopted record is not written back here.
    if (stored && BelongsToCurrentLevel(*stored)) {
        record = std::move(stored);
        return;
    }
    CreateNewPersistence();
}

bool LevelPersistenceController::BelongsToCurrentLevel(const LevelDataPersistence& stored) const {
    const Data::LevelDatum* datum = levelManager.CurrentLevelDatum();
    if (datum == nullptr || !stored.levelName || stored.levelName->empty())
        return false;
    if (*stored.levelName != datum->levelName)
        return false;
    // A level that names no version accepts a record from any app, even one without a version;
    // once it names one, an unversioned record is refused.
    if (datum->appVersion.empty())
        return true;
    if (stored.appVersion.empty())
        return false;
    try {
        // The stored version is measured against the level's demand, not the running app: with a
        // demand of 1.4.0, a record from 1.4.0 resumes and one from 1.3.9 is dropped.
        return AppVersionUtility::IsAppVersionNewerOrSame(stored.appVersion, datum->appVersion);
    } catch (const std::invalid_argument& error) {
        // A damaged version on either side: the record cannot be trusted to fit the level.
        std::string message = std::string("[LevelPersistenceController] level '") +
                              datum->levelName + "': " + error.what() +
                              ", starting the level afresh";
        if (errorLog) {
            errorLog(message);
        } else {
            engine::Debug::LogError(message);
        }
        return false;
    }
}

void LevelPersistenceController::CreateNewPersistence() {
    auto fresh = std::make_shared<LevelDataPersistence>();
    if (const Data::LevelDatum* datum = levelManager.CurrentLevelDatum()) {
        fresh->levelName = datum->levelName;
    }
    // Without time data, timeLeft keeps the record's default.
    if (const Data::LevelTimeDatum* time = levelManager.CurrentLevelTimeDatum()) {
        fresh->timeLeft = static_cast<float>(time->timeLimit);
    }
    fresh->appVersion = appVersion;
    Install(std::move(fresh));
}

// Installs a record with no level filled in, so the finished level's progress is not resumed.
void LevelPersistenceController::LevelEnded() {
    Install(std::make_shared<LevelDataPersistence>());
}

void LevelPersistenceController::Install(std::shared_ptr<LevelDataPersistence> next) {
    record = std::move(next);
    SerializePersistence();
}

void LevelPersistenceController::SerializePersistence() {
    store.SetData(RecordKey, record);
    store.Save();
}

// The reference belongs to the present record; fetch it again after a load, reset or level end,
// which may put another object in its place.
LevelDataPersistence& LevelPersistenceController::LevelPersistence() {
    return *record;
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
