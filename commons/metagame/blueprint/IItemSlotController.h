// A place in a section that holds one item, as the unlock flows and the
// game's meta view use it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/metagame/blueprint/CurrentItemData.h"
#include "engine/core/Transform.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Lets the unlock flows work on a slot without knowing its class. An item enters, is previewed
// through SetCustomizationOptionTo, and is then either kept, with GetItemData giving the record to
// save, or taken back by one of the Revert calls. Transitions report their end through a callback
// that receives the slot.
class ItemController;

class IItemSlotController {
public:
    using Callback = std::function<void(IItemSlotController&)>;
    using SelectedCallback = std::function<void(const std::string& slotGuid)>;

    virtual ~IItemSlotController() = default;
    virtual void Init() = 0;
    virtual void Kill() = 0;
    virtual void SetupItem(ItemController* item) = 0;
    virtual void EnterItem(bool willNotPlayTheEnterAnimation, Callback onDone) = 0;
    virtual void ExitCurrentItem(Callback onDone) = 0;
    virtual void ReplaceItemWith(ItemController* itemController, Callback onDone) = 0;
    // Despite its name, optionId is a position: the unlock handler passes on the option index it
    // gets from the ui.
    virtual void SetCustomizationOptionTo(int optionId) = 0;
    [[nodiscard]] virtual const std::string& Guid() const = 0;
    [[nodiscard]] virtual const std::string& ItemClass() const = 0;
    [[nodiscard]] virtual bool IsBusy() const = 0;
    virtual void SetEditModeStatus(bool isActive, SelectedCallback onSelected) = 0;
    virtual void RevertCustomizationOption() = 0;
    [[nodiscard]] virtual ItemController* CurrentItem() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& AvailableCustomizationOptions()
        const = 0;
    virtual void UpdateItemData(const std::shared_ptr<CurrentItemData>& itemData) = 0;
    // Callers must expect null, which the unlock handler takes as nothing to save.
    [[nodiscard]] virtual std::shared_ptr<CurrentItemData> GetItemData() = 0;
    [[nodiscard]] virtual engine::Transform* UiAttachmentTarget() const = 0;
    // Decides the unlock path: an empty list means the item is placed without a choice.
    [[nodiscard]] bool HasOptions() const { return !AvailableCustomizationOptions().empty(); }
    virtual void Expedite() = 0;
    virtual void RevertPlacement() = 0;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
