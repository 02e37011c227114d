// The customise-then-enter unlock flow and the edit mode.
#include "commons/metagame/blueprint/CustomizeThenEnterItemUnlockHandler.h"

#include <algorithm>

namespace korvel::Commons::MetaGame::Blueprint {

// Takes an item from unlock to a saved record, and placed items through a re-style. currentSlot
// ties the steps together: HandleUnlock or OnSlotIsSelected sets it, the option callback previews
// on it, and SetPlacementResult or SetCustomizationResult settles it. A yes saves the record and
// plays the entry, a no reverts the slot. It is not cleared afterwards, so it stays the last slot
// used. The normal screen returns when an entry ends, a placement is declined or edit mode stops.
void CustomizeThenEnterItemUnlockHandler::HandleUnlock(const std::string& itemSlotGuid) {
    IItemSlotController* slot = sectionRegistry->GetSlot(itemSlotGuid);
    if (slot == nullptr) {
        return;
    }
    // Set before any ui call, because the game may answer from inside DisplayCustomizationOptions
    // and SetPlacementResult returns at once while currentSlot is null.
    currentSlot = slot;
    if (slot->HasOptions()) {
        // True skips the entry animation: the item only has to be visible for previews, and its
        // animation is kept for SetPlacementResult.
        slot->EnterItem(true, [this](IItemSlotController& shown) {
            OnItemShownBeforeTheCustomization(shown);
        });
        return;
    }
    engine::Transform* target = slot->UiAttachmentTarget();
    ui->ForceFocusAt(target != nullptr ? target->position() : engine::Vector3::zero(),
                     CameraFocusType::ItemAutoRelease);
    // The game answers this with the place command at once.
    ui->DisplayCustomizationOptions(true);
    slot->EnterItem(false, [this](IItemSlotController&) { OnEnterAnimationCompleted(); });
    SaveItemData();
}

void CustomizeThenEnterItemUnlockHandler::OnItemShownBeforeTheCustomization(
    IItemSlotController& slot) {
    ui->HideNormalUi();
    ui->PrepareCustomizationOptionsFor(
        slot, [this](int optionIndex) { OnCustomizationOptionChanged(optionIndex); },
        ItemCustomizationMode::Create);
    ui->DisplayCustomizationOptions(false);
}

void CustomizeThenEnterItemUnlockHandler::OnCustomizationOptionChanged(int optionIndex) {
    if (currentSlot != nullptr) {
        currentSlot->SetCustomizationOptionTo(optionIndex);
    }
}

void CustomizeThenEnterItemUnlockHandler::SetPlacementResult(bool hasPlaced) {
    if (currentSlot == nullptr) {
        return;
    }
    if (currentSlot->HasOptions()) {
        ui->CloseCustomizationOptions();
    }
    // Returning here keeps a declined item out of the saved list, since SaveItemData is not
    // reached.
    if (!hasPlaced) {
        currentSlot->RevertPlacement();
        ui->RevertToNormalUi();
        return;
    }
    // Saved before the entry starts, so the record does not depend on the animation reaching its
    // end.
    SaveItemData();
    currentSlot->EnterItem(false, [this](IItemSlotController&) { OnEnterAnimationCompleted(); });
    if (analytics) {
        // The slot may hold no item, or an item without ItemData; the event is still sent, with
        // empty strings for what is missing.
        ItemController* item = currentSlot->CurrentItem();
        analytics->ItemPlaced(currentSlot->Guid(),
                              item != nullptr && item->ItemData ? item->ItemData->id : "",
                              item != nullptr ? item->CurrentOption() : "");
    }
}

void CustomizeThenEnterItemUnlockHandler::OnEnterAnimationCompleted() {
    ui->RevertToNormalUi();
}

void CustomizeThenEnterItemUnlockHandler::SetEveryEditMode(bool isActive) {
    for (ItemSlotController* slot : sectionRegistry->AllSlots()) {
        if (isActive) {
            slot->SetEditModeStatus(true, [this](const std::string& guid) { OnSlotIsSelected(guid); });
        } else {
            slot->SetEditModeStatus(false, nullptr);
        }
    }
}

void CustomizeThenEnterItemUnlockHandler::StartEditMode() {
    ui->HideNormalUi();
    SetEveryEditMode(true);
}

void CustomizeThenEnterItemUnlockHandler::OnSlotIsSelected(const std::string& slotGuid) {
    IItemSlotController* slot = sectionRegistry->GetSlot(slotGuid);
    if (slot == nullptr) {
        return;
    }
    // A slot without options still becomes currentSlot, but edit mode stays on, so the player can
    // go on to pick another.
    currentSlot = slot;
    if (!slot->HasOptions()) {
        return;
    }
    // Selection is switched off on every slot before the choice opens, so that currentSlot stays
    // the slot being re-styled.
    SetEveryEditMode(false);
    ui->PrepareCustomizationOptionsFor(
        *slot, [this](int optionIndex) { OnCustomizationOptionChanged(optionIndex); },
        ItemCustomizationMode::Edit);
    ui->DisplayCustomizationOptions(false);
}

void CustomizeThenEnterItemUnlockHandler::SetCustomizationResult(bool isCommited) {
    if (currentSlot == nullptr) {
        return;
    }
    if (!isCommited) {
        currentSlot->RevertCustomizationOption();
        ui->CloseCustomizationOptions();
        return;
    }
    ui->CloseCustomizationOptions();
    SaveItemData();
    currentSlot->EnterItem(false, [this](IItemSlotController&) { OnEnterAnimationCompleted(); });
    if (analytics) {
        ItemController* item = currentSlot->CurrentItem();
        analytics->ItemEdited(currentSlot->Guid(),
                              item != nullptr && item->ItemData ? item->ItemData->id : "",
                              item != nullptr ? item->CurrentOption() : "");
    }
}

void CustomizeThenEnterItemUnlockHandler::StopEditMode() {
    SetEveryEditMode(false);
    ui->RevertToNormalUi();
}

// Replaces the entry with the same item id and slot guid instead of adding a second one, so saving
// twice leaves one entry, moved to the end of the list. With (lamp, s1) and (lamp, s2) stored,
// saving lamp in s1 removes only the first. Needs currentSlot to be set; a slot without a record
// changes nothing.
void CustomizeThenEnterItemUnlockHandler::SaveItemData() {
    std::shared_ptr<CurrentItemData> record = currentSlot->GetItemData();
    if (!record) {
        return;
    }
    auto& items = persistence->ActiveItemList();
    std::erase_if(items, [&record](const std::shared_ptr<CurrentItemData>& entry) {
        // Null entries in the list never match, so they are passed over and kept.
        return entry && entry->itemId == record->itemId &&
               entry->containerId == record->containerId;
    });
    items.push_back(std::move(record));
}

void CustomizeThenEnterItemUnlockHandler::Expedite() {
    if (currentSlot != nullptr) {
        currentSlot->Expedite();
    }
}

}  // namespace korvel::Commons::MetaGame::Blueprint
