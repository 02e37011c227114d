// A slot of a section: the place its item sits, the options it offers (in
// display order), where focus and UI attach, and its edit-mode controller.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/metagame/blueprint/IItemSlotController.h"
#include "commons/metagame/blueprint/ItemController.h"
#include "commons/metagame/blueprint/ItemSlotEditModeControllerBase.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Holds one item and the state of its current move, behind the slot interface. The authored fields
// say where the item sits and what it may wear; Init copies the scene's own item into the private
// current one, and from then on the methods work on that. A move can outlast the call that starts
// it, so callers check IsBusy or wait for the callback.
class ItemSlotController final : public engine::Component, public IItemSlotController {
public:
    // Authored in the scene.
    std::string guid;
    std::string itemClass;
    // Init takes its starting item from here; a later SetupItem changes currentItem and leaves
    // this as it was.
    engine::Handle<ItemController> ExistingItem;
    engine::Handle<engine::Transform> uiAttachmentTarget;
    // The order matters: SetCustomizationOptionTo takes an index into this list, so index 1 picks
    // the second name.
    std::vector<std::string> availableCustomizationOptions;
    // When empty, the item is parented under the slot's own transform.
    engine::Handle<engine::Transform> Root;
    engine::Handle<ItemSlotEditModeControllerBase> EditModeController;

    void Init() override;
    void Kill() override {}
    void SetupItem(ItemController* item) override;
    void EnterItem(bool willNotPlayTheEnterAnimation, Callback onDone) override;
    void ExitCurrentItem(Callback onDone) override;
    void ReplaceItemWith(ItemController* itemController, Callback onDone) override;
    void SetCustomizationOptionTo(int optionId) override;
    [[nodiscard]] const std::string& Guid() const override { return guid; }
    [[nodiscard]] const std::string& ItemClass() const override { return itemClass; }
    [[nodiscard]] bool IsBusy() const override { return isBusy; }
    void SetEditModeStatus(bool isActive, SelectedCallback onSelected) override;
    void RevertCustomizationOption() override;
    [[nodiscard]] ItemController* CurrentItem() const override { return currentItem.Get(); }
    [[nodiscard]] const std::vector<std::string>& AvailableCustomizationOptions() const override {
        return availableCustomizationOptions;
    }
    void UpdateItemData(const std::shared_ptr<CurrentItemData>& itemData) override;
    [[nodiscard]] std::shared_ptr<CurrentItemData> GetItemData() override;
    [[nodiscard]] engine::Transform* UiAttachmentTarget() const override {
        return uiAttachmentTarget.Get();
    }
    void Expedite() override;
    void RevertPlacement() override;
    void JustUnlock() { EnterItem(true, {}); }

    [[nodiscard]] const std::string& DefaultCustomizationOption() const {
        return defaultCustomizationOption;
    }

private:
    void OnEnterCompleted();
    void OnExitCompleted();
    void OnItemSelected();
    void MissingItemWarning() const;
    engine::Transform& ItemRoot();

    // Entry and exit share this one callback, so a move started while isBusy is set replaces the
    // callback still waiting.
    Callback pendingCallback;
    SelectedCallback onSelected;
    bool isBusy = false;
    engine::Handle<ItemController> currentItem;
    // Empty until edit mode is first turned on with a shown item; each later activation overwrites
    // it.
    std::string defaultCustomizationOption;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
