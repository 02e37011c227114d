// Finding sections and slots of the loaded scene.
#include "commons/metagame/blueprint/SectionRegistry.h"

#include <stdexcept>

namespace korvel::Commons::MetaGame::Blueprint {

// Answers lookups over the sections and slots of one loaded scene and applies unlock and
// completion to a section found by id. FromMigrator copies the migrator's map and list and indexes
// the live slots by guid, so it has to follow SetupScene: before that the id map is empty although
// the section list is already filled. The lookups resolve a handle at the moment of the call, so
// an object destroyed since then reads the same as an unknown id.
SectionRegistry& SectionRegistry::FromMigrator(const SectionMigrator& migrator,
                                               IBlueprintUiController* layer) {
    ui = layer;
    sectionMap = migrator.SectionIdsToSectionMap;
    sections = migrator.AllSections();
    slotMap.clear();
    for (const auto& handle : sections) {
        SectionController* section = handle.Get();
        if (section == nullptr) {
            continue;
        }
        for (const auto& slot : section->itemSlots) {
            if (slot.Get() == nullptr) {
                continue;
            }
            // emplace keeps the first entry and reports the clash. By then ui, sectionMap and
            // sections already hold the new scene's values, so a throw leaves the registry partly
            // rebuilt.
            if (!slotMap.emplace(slot->Guid(), std::make_pair(section->ID(), slot)).second) {
                throw std::logic_error("[SectionRegistry] The slot guid '" + slot->Guid() +
                                       "' is used twice in the scene.");
            }
        }
    }
    return *this;
}

IItemSlotController* SectionRegistry::GetSlot(const std::string& slotGuid) const {
    auto found = slotMap.find(slotGuid);
    return found == slotMap.end() ? nullptr : found->second.second.Get();
}

std::vector<ISectionController*> SectionRegistry::Sections() const {
    std::vector<ISectionController*> list;
    for (const auto& section : sections) {
        if (auto* alive = section.Get()) {
            list.push_back(alive);
        }
    }
    return list;
}

std::vector<ItemSlotController*> SectionRegistry::AllSlots() const {
    std::vector<ItemSlotController*> slots;
    // Walks the map, so the slots come out in guid order, not in scene order as Sections does.
    for (const auto& [guid, entry] : slotMap) {
        if (auto* slot = entry.second.Get()) {
            slots.push_back(slot);
        }
    }
    return slots;
}

bool SectionRegistry::TryGetItemSlot(const std::string& unlockableId,
                                     IItemSlotController*& itemSlot) const {
    itemSlot = GetSlot(unlockableId);
    return itemSlot != nullptr;
}

bool SectionRegistry::TryGetSection(const std::string& id, ISectionController*& section) const {
    auto found = sectionMap.find(id);
    section = found == sectionMap.end() ? nullptr : found->second.Get();
    return section != nullptr;
}

void SectionRegistry::HandleSectionUnlock(const std::string& sectionId) {
    ISectionController* section = nullptr;
    if (!TryGetSection(sectionId, section)) {
        return;
    }
    // Passing false asks for a change that is not silent, unlike the restore in SetupScene. The
    // camera is sent to the section afterwards, and only when a UI layer was given; completion
    // moves no camera.
    section->SetStateTo(SectionStates::UnderConstruction, false);
    if (ui != nullptr) {
        ui->ForceFocusAt(section->CameraFocusPosition(), CameraFocusType::Section);
    }
}

void SectionRegistry::HandleSectionCompletion(const std::string& sectionId) {
    ISectionController* section = nullptr;
    if (TryGetSection(sectionId, section)) {
        section->SetStateTo(SectionStates::Unlocked, false);
    }
}

}  // namespace korvel::Commons::MetaGame::Blueprint
