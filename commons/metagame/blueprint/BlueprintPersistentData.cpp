// The saved record's two forms kept in step.
#include "commons/metagame/blueprint/BlueprintPersistentData.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Keeps two forms of one record in step: arrays for the file and lists for everyone else.
// OnBeforeSerialize must run before a write, or changes made to the lists are missing from the
// file; OnAfterDeserialize must run after a read, or the lists still show the old content. Init
// empties both forms but leaves the camera position and launch flag alone.
void BlueprintPersistentData::Init() {
    stagesUnderConstruction.clear();
    unlockableItems.clear();
    unlockedStages.clear();
    activeItems.clear();
    stagesUnderConstructionList.clear();
    unlockableItemList.clear();
    unlockedStageList.clear();
    activeItemList.clear();
}

void BlueprintPersistentData::OnBeforeSerialize() {
    stagesUnderConstruction.assign(stagesUnderConstructionList.begin(),
                                   stagesUnderConstructionList.end());
    unlockableItems.assign(unlockableItemList.begin(), unlockableItemList.end());
    unlockedStages.assign(unlockedStageList.begin(), unlockedStageList.end());
    // Emptied first because items are appended one by one; otherwise each write would repeat the
    // earlier ones.
    activeItems.clear();
    for (const auto& item : activeItemList) {
        // Null entries are left out: a list of three with one null writes two items.
        if (item) {
            activeItems.push_back(*item);
        }
    }
}

void BlueprintPersistentData::OnAfterDeserialize() {
    stagesUnderConstructionList.assign(stagesUnderConstruction.begin(),
                                       stagesUnderConstruction.end());
    unlockableItemList.assign(unlockableItems.begin(), unlockableItems.end());
    unlockedStageList.assign(unlockedStages.begin(), unlockedStages.end());
    activeItemList.clear();
    for (const auto& item : activeItems) {
        // Each item becomes a new object, so pointers taken from the list before the read no
        // longer refer to its entries.
        activeItemList.push_back(std::make_shared<CurrentItemData>(item));
    }
}

std::optional<engine::Vector3> BlueprintPersistentData::LastCameraPosition() const {
    // Empty until a position has been set or read, so callers can tell "none" from the origin.
    if (!lastCameraPosition) {
        return std::nullopt;
    }
    return engine::Vector3(lastCameraPosition->x, lastCameraPosition->y, lastCameraPosition->z);
}

}  // namespace korvel::Commons::MetaGame::Blueprint
