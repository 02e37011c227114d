// The bookstore plugin's saved record, kept in the save store under the
// meta-plugin host's key and written with the whole save file. The file holds
// arrays; everyone works on the lists, which are copied into the arrays just
// before a write and rebuilt from them just after a read. A record written
// before `hasEverLaunchedMeta` existed reads it as false.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/metagame/IMetaClass.h"
#include "commons/metagame/blueprint/CurrentItemData.h"
#include "commons/metagame/blueprint/IBlueprintPersistentData.h"
#include "commons/metagame/blueprint/SerializableVector3.h"
#include "engine/serialization/NrbfArrayOf.h"

namespace korvel::Commons::MetaGame::Blueprint {

class BlueprintPersistentData final : public IMetaClass, public IBlueprintPersistentData {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.Extensions.Metagame.Blueprint.Data.BlueprintPersistentData";

    template <class V>
    void Fields(V& v) {
        v("stagesUnderConstruction", stagesUnderConstruction);
        v("unlockableItems", unlockableItems);
        v("unlockedStages", unlockedStages);
        v("activeItems", activeItems);
        v("lastCameraPosition", lastCameraPosition);
        v("hasEverLaunchedMeta", hasEverLaunchedMeta);
    }
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    void RequestSave() override {
        if (onSaveRequest) {
            onSaveRequest();
        }
    }
    void SetSaveRequestCallback(std::function<void()> callback) override {
        onSaveRequest = std::move(callback);
    }
    // Four empty arrays and four empty lists.
    void Init() override;

    std::vector<std::string>& StagesUnderConstructionList() override {
        return stagesUnderConstructionList;
    }
    std::vector<std::string>& UnlockableItemList() override { return unlockableItemList; }
    std::vector<std::string>& UnlockedStageList() override { return unlockedStageList; }
    ItemList& ActiveItemList() override { return activeItemList; }
    [[nodiscard]] std::optional<engine::Vector3> LastCameraPosition() const override;
    void SetLastCameraPosition(engine::Vector3 position) override {
        lastCameraPosition = SerializableVector3{position.x, position.y, position.z};
    }
    [[nodiscard]] bool HasEverLaunchedMeta() const override { return hasEverLaunchedMeta; }
    void SetHasEverLaunchedMeta(bool launched) override { hasEverLaunchedMeta = launched; }

private:
    // The file's form.
    engine::NrbfArrayOf<std::string> stagesUnderConstruction;
    engine::NrbfArrayOf<std::string> unlockableItems;
    engine::NrbfArrayOf<std::string> unlockedStages;
    engine::NrbfArrayOf<CurrentItemData> activeItems;
    std::optional<SerializableVector3> lastCameraPosition;
    bool hasEverLaunchedMeta = false;

    // The working form.
    std::vector<std::string> stagesUnderConstructionList;
    std::vector<std::string> unlockableItemList;
    std::vector<std::string> unlockedStageList;
    ItemList activeItemList;
    std::function<void()> onSaveRequest;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
