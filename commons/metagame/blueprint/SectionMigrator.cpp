// Restoring sections and items.
#include "commons/metagame/blueprint/SectionMigrator.h"

#include <algorithm>
#include <stdexcept>

namespace korvel::Commons::MetaGame::Blueprint {

// Matches the scene's sections against the saved lists in two passes, both walking the handles
// that the constructor copies from the scene descriptor. SetupScene must come first, because its
// SetUp call hands each live section the UI and the cache pointer, and it alone fills
// SectionIdsToSectionMap. SetupItems then initializes the sections and gives them the saved items.
// Both passes skip handles whose object is gone.
SectionMigrator::SectionMigrator(ISceneDescriptor& descriptor,
                                 std::shared_ptr<IItemCacher> itemCacher)
    : itemCacher(std::move(itemCacher)) {
    auto* scene = dynamic_cast<SceneDescriptor*>(&descriptor);
    if (scene == nullptr) {
        throw std::invalid_argument("[SectionMigrator] The scene descriptor is not a bookstore one.");
    }
    allSections = scene->SectionControllers;
}

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void SectionMigrator::SetupScene(IBlueprintPersistentData& persistentData,
                                 IBlueprintUiController* ui) {
    SectionIdsToSectionMap.clear();
    for (const auto& handle : allSections) {
        SectionController* section = handle.Get();
        if (section == nullptr) {
            continue;
        }
        section->SetUp(ui, itemCacher.get());
        const std::string id = section->ID();
        if (!SectionIdsToSectionMap.emplace(id, handle).second) {
            throw std::logic_error("[SectionMigrator] The section id '" + id +
                                   "' is used twice in the scene.");
        }
        SectionStates state = SectionStates::Locked;
        // Construction is tested first, so an id present in both saved lists comes back as
        // UnderConstruction; an id in neither stays Locked.
        if (Contains(persistentData.StagesUnderConstructionList(), id)) {
            state = SectionStates::UnderConstruction;
        } else if (Contains(persistentData.UnlockedStageList(), id)) {
            state = SectionStates::Unlocked;
        }
        section->SetStateTo(state, true);
    }
}

void SectionMigrator::SetupItems(IBlueprintPersistentData& persistentData) {
    if (itemCacher) {
        // Runs once, ahead of the loop, so the cache has been asked to fill before any section
        // restores items.
        itemCacher->Cache();
    }
    for (const auto& handle : allSections) {
        if (SectionController* section = handle.Get()) {
            section->Initialize();
            section->UpdateItems(persistentData.ActiveItemList());
        }
    }
}

}  // namespace korvel::Commons::MetaGame::Blueprint
