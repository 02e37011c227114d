// The unlock flow the game runs: an unlocked item is shown in its slot and
// its option choice opens; each preview re-styles it; placing it writes its
// record and plays its entry, giving up takes it back unrecorded. An item
// without options is placed at once. In the edit mode placed items can be
// picked and re-styled, and a re-style is committed or reverted.
#pragma once

#include <string>

#include "commons/metagame/blueprint/ItemUnlockHandlerBase.h"

namespace korvel::Commons::MetaGame::Blueprint {

class CustomizeThenEnterItemUnlockHandler final : public ItemUnlockHandlerBase {
public:
    void StartEditMode() override;
    void StopEditMode() override;
    void HandleUnlock(const std::string& itemSlotGuid) override;
    void HandleCustomizationRequest(const std::string&) override {}
    void Expedite() override;
    void SetCustomizationResult(bool isCommited) override;
    void SetPlacementResult(bool hasPlaced) override;

    [[nodiscard]] IItemSlotController* CurrentSlot() const { return currentSlot; }

private:
    void OnItemShownBeforeTheCustomization(IItemSlotController& slot);
    void OnCustomizationOptionChanged(int optionIndex);
    void OnEnterAnimationCompleted();
    void OnSlotIsSelected(const std::string& slotGuid);
    void SaveItemData();
    void SetEveryEditMode(bool isActive);

    // A slot of the loaded scene; the handler goes with the scene.
    IItemSlotController* currentSlot = nullptr;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
