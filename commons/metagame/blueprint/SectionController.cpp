// A section's looks, slots and restored items.
#include "commons/metagame/blueprint/SectionController.h"

#include <stdexcept>

namespace korvel::Commons::MetaGame::Blueprint {

// Shows one section of the scene in its current state and puts recorded items back into its slots.
// Initialize must run before UpdateItems: it indexes the slots by guid and by item class and
// starts each one. UpdateItems then uses the guid index to find each record's slot, loads another
// item through the cacher when the slot's item differs, and hands the record to the slot.
// SetStateTo works apart from this and switches the section's objects.
std::vector<IItemSlotController*> SectionController::Slots() const {
    std::vector<IItemSlotController*> slots;
    for (const auto& slot : itemSlots) {
        if (auto* alive = slot.Get()) {
            slots.push_back(alive);
        }
    }
    return slots;
}

std::string SectionController::ID() const {
    return sectionData ? sectionData->name : gameObject().name();
}

engine::Vector3 SectionController::CameraFocusPosition() const {
    auto* focus = underConstruction.Get();
    // An empty handle falls back to the section's own position.
    return focus != nullptr ? focus->transform().position() : transform().position();
}

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* present = object.Get()) {
        present->SetActive(shown);
    }
}

}  // namespace

void SectionController::SetStateTo(SectionStates sectionState, bool isSilent) {
    switch (sectionState) {
        case SectionStates::Locked:
            Show(ground, false);
            Show(lockedSection, true);
            Show(underConstruction, false);
            Show(unlocked, false);
            break;
        case SectionStates::Unlocked:
            Show(ground, true);
            Show(lockedSection, false);
            Show(underConstruction, false);
            Show(unlocked, true);
            break;
        case SectionStates::UnderConstruction:
            Show(ground, true);
            Show(lockedSection, false);
            Show(underConstruction, true);
            Show(unlocked, false);
            // isSilent matters only in this state; it skips the animation while the objects are
            // switched as usual.
            if (!isSilent) {
                if (auto* animation = unlockAnimation.Get()) {
                    animation->Execute();
                }
            }
            break;
        default:
            throw std::out_of_range("sectionState");
    }
    // Reached only for a known state; an unknown value throws above and leaves the old one.
    state = sectionState;
}

void SectionController::Initialize() {
    // Cleared so that a second call does not take the section's own slots for duplicates.
    idToSlots.clear();
    itemClassToSlots.clear();
    for (const auto& handle : itemSlots) {
        ItemSlotController* slot = handle.Get();
        if (slot == nullptr) {
            continue;
        }
        if (!idToSlots.emplace(slot->Guid(), handle).second) {
            throw std::logic_error("[SectionController] The slot guid '" + slot->Guid() +
                                   "' is used twice in section " + ID());
        }
        if (ui != nullptr) {
            ui->RegisterItemController(*slot);
        }
        itemClassToSlots[slot->ItemClass()].push_back(handle);
        slot->Init();
    }
}

void SectionController::LoadItemToController(ItemSlotController& slot, const std::string& itemId) {
    // Without a cacher the slot is given null, which SetupItem ignores.
    slot.SetupItem(itemCacher != nullptr ? itemCacher->GetItem(itemId) : nullptr);
}

void SectionController::UpdateItems(const std::vector<std::shared_ptr<CurrentItemData>>& items) {
    for (const auto& record : items) {
        if (!record) {
            continue;
        }
        auto found = idToSlots.find(record->containerId);
        // Records whose container is not a slot of this section are skipped, so the list may hold
        // other sections' items.
        if (found == idToSlots.end()) {
            continue;
        }
        ItemSlotController* slot = found->second.Get();
        if (slot == nullptr) {
            continue;
        }
        ItemController* current = slot->CurrentItem();
        // An item already in the slot with the recorded id is kept, so only a missing or different
        // one is loaded.
        if (current == nullptr || !current->ItemData || current->ItemData->id != record->itemId) {
            LoadItemToController(*slot, record->itemId);
        }
        slot->UpdateItemData(record);
    }
}

}  // namespace korvel::Commons::MetaGame::Blueprint
