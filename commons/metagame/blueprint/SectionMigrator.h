// Restores a freshly loaded bookstore scene from the saved record: every
// section to its saved state without animation, then every placed item back
// in its slot with its saved option.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/metagame/ISceneDescriptor.h"
#include "commons/metagame/blueprint/IBlueprintPersistentData.h"
#include "commons/metagame/blueprint/IBlueprintUiController.h"
#include "commons/metagame/blueprint/IItemCacher.h"
#include "commons/metagame/blueprint/SceneDescriptor.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::MetaGame::Blueprint {

class SectionMigrator {
public:
    // A descriptor of another kind is a std::invalid_argument.
    SectionMigrator(ISceneDescriptor& descriptor, std::shared_ptr<IItemCacher> itemCacher);

    // A section id used twice is a std::logic_error.
    void SetupScene(IBlueprintPersistentData& persistentData, IBlueprintUiController* ui);
    void SetupItems(IBlueprintPersistentData& persistentData);
    void Kill() {}

    std::map<std::string, engine::Handle<SectionController>> SectionIdsToSectionMap;
    [[nodiscard]] const std::vector<engine::Handle<SectionController>>& AllSections() const {
        return allSections;
    }

private:
    std::vector<engine::Handle<SectionController>> allSections;
    std::shared_ptr<IItemCacher> itemCacher;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
