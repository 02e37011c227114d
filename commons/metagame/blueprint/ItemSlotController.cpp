// A slot's item: set-up, entry, exit, options and the edit mode.
#include "commons/metagame/blueprint/ItemSlotController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Moves items in and out of one slot and passes option choices on to the item it holds. Init or
// SetupItem puts an item in currentItem; EnterItem and ExitCurrentItem then set isBusy, store the
// caller's callback in pendingCallback and start the item, whose completion comes back to
// OnEnterCompleted or OnExitCompleted. Those clear the busy flag and run the callback. Edit mode
// runs beside this: a tap ends in OnItemSelected, which hands the slot's guid to the stored
// selection callback.
engine::Transform& ItemSlotController::ItemRoot() {
    if (auto* root = Root.Get()) {
        return *root;
    }
    return transform();
}

void ItemSlotController::Init() {
    isBusy = false;
    if (auto* editMode = EditModeController.Get()) {
        // The callback holds a handle instead of this, so a tap that arrives after the slot is
        // gone does nothing.
        editMode->Setup([self = engine::Handle<ItemSlotController>(this)] {
            if (auto* slot = self.Get()) {
                slot->OnItemSelected();
            }
        });
    }
    currentItem = ExistingItem;
    if (auto* item = currentItem.Get()) {
        item->Setup(ItemRoot(), availableCustomizationOptions);
    }
}

void ItemSlotController::SetupItem(ItemController* item) {
    if (item == nullptr) {
        return;
    }
    currentItem = item;
    item->Setup(ItemRoot(), availableCustomizationOptions);
}

void ItemSlotController::MissingItemWarning() const {
    engine::Debug::LogWarning("Error on Enter Item on slot " + gameObject().name() +
                              " item to enter is not set up.");
}

void ItemSlotController::EnterItem(bool willNotPlayTheEnterAnimation, Callback onDone) {
    ItemController* item = currentItem.Get();
    // Without an item it only logs: isBusy stays as it was and onDone is not called.
    if (item == nullptr) {
        MissingItemWarning();
        return;
    }
    isBusy = true;
    pendingCallback = std::move(onDone);
    item->Enter(willNotPlayTheEnterAnimation,
                [self = engine::Handle<ItemSlotController>(this)](ItemController&) {
                    if (auto* slot = self.Get()) {
                        slot->OnEnterCompleted();
                    }
                });
}

void ItemSlotController::ExitCurrentItem(Callback onDone) {
    ItemController* item = currentItem.Get();
    if (item == nullptr) {
        MissingItemWarning();
        return;
    }
    isBusy = true;
    pendingCallback = std::move(onDone);
    // The slot lets go of the item before its exit ends.
    currentItem.Reset();
    // Because currentItem is already empty here, a callback that sets up a new item keeps it even
    // when the exit ends within this call.
    item->Exit(false, [self = engine::Handle<ItemSlotController>(this)](ItemController&) {
        if (auto* slot = self.Get()) {
            slot->OnExitCompleted();
        }
    });
}

void ItemSlotController::ReplaceItemWith(ItemController* itemController, Callback onDone) {
    engine::Handle<ItemController> replacement(itemController);
    // The slot must hold an item, since the replacement enters only from the exit's callback.
    ExitCurrentItem([replacement, onDone = std::move(onDone)](IItemSlotController& slot) {
        slot.SetupItem(replacement.Get());
        slot.EnterItem(false, onDone);
    });
}

void ItemSlotController::OnEnterCompleted() {
    isBusy = false;
    if (auto done = std::exchange(pendingCallback, nullptr)) {
        done(*this);
    }
}

void ItemSlotController::OnExitCompleted() {
    isBusy = false;
    // Emptied before the call because the callback may start the next move: ReplaceItemWith enters
    // the new item here, which stores its own callback and sets isBusy again.
    if (auto done = std::exchange(pendingCallback, nullptr)) {
        done(*this);
    }
}

void ItemSlotController::SetCustomizationOptionTo(int optionId) {
    // With three options, 0 to 2 are accepted; -1 and 3 leave the item as it is.
    if (optionId < 0 || static_cast<std::size_t>(optionId) >= availableCustomizationOptions.size()) {
        return;
    }
    if (auto* item = currentItem.Get()) {
        item->SetToOption(availableCustomizationOptions[static_cast<std::size_t>(optionId)]);
    }
}

void ItemSlotController::SetEditModeStatus(bool isActive, SelectedCallback selected) {
    auto* editMode = EditModeController.Get();
    auto* item = currentItem.Get();
    if (editMode == nullptr || item == nullptr || !item->IsShown()) {
        return;
    }
    if (!isActive) {
        onSelected = nullptr;
        editMode->DeactivateEditMode();
        return;
    }
    // Kept so that RevertCustomizationOption can go back to the option worn when edit mode was
    // turned on.
    defaultCustomizationOption = item->GetCurrentItemData(guid)->customizationOptionId;
    editMode->ActivateEditMode();
    onSelected = std::move(selected);
}

void ItemSlotController::OnItemSelected() {
    if (onSelected) {
        onSelected(guid);
    }
}

void ItemSlotController::RevertCustomizationOption() {
    if (auto* item = currentItem.Get()) {
        item->SetToOption(defaultCustomizationOption);
    }
}

void ItemSlotController::RevertPlacement() {
    if (auto* item = currentItem.Get()) {
        // Unlike ExitCurrentItem, this leaves currentItem set, so the slot still holds the item.
        item->Exit(true, {});
    }
}

void ItemSlotController::UpdateItemData(const std::shared_ptr<CurrentItemData>& itemData) {
    EnterItem(true, {});
    if (HasOptions()) {
        if (auto* item = currentItem.Get()) {
            item->SetPersistingItemData(itemData);
        }
    }
}

std::shared_ptr<CurrentItemData> ItemSlotController::GetItemData() {
    auto* item = currentItem.Get();
    return item != nullptr ? item->GetCurrentItemData(guid) : nullptr;
}

void ItemSlotController::Expedite() {
    if (auto* item = currentItem.Get()) {
        item->Expedite();
    }
}

}  // namespace korvel::Commons::MetaGame::Blueprint
