// The bookstore plugin's saved record as everyone works with it: the lists
// of sections under construction and completed, the placed items, the last
// camera rest and whether the bookstore was ever opened.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/metagame/IMetaPersistentData.h"
#include "commons/metagame/blueprint/CurrentItemData.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::MetaGame::Blueprint {

class IBlueprintPersistentData : public IMetaPersistentData {
public:
    using ItemList = std::vector<std::shared_ptr<CurrentItemData>>;

    virtual std::vector<std::string>& StagesUnderConstructionList() = 0;
    virtual std::vector<std::string>& UnlockableItemList() = 0;
    virtual std::vector<std::string>& UnlockedStageList() = 0;
    // The entries are shared: an item wearing a record changes it in place.
    virtual ItemList& ActiveItemList() = 0;
    [[nodiscard]] virtual std::optional<engine::Vector3> LastCameraPosition() const = 0;
    virtual void SetLastCameraPosition(engine::Vector3 position) = 0;
    [[nodiscard]] virtual bool HasEverLaunchedMeta() const = 0;
    virtual void SetHasEverLaunchedMeta(bool launched) = 0;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
