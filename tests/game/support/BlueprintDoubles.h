// Stand-ins for the bookstore plugin's interfaces in tests of the game's bookstore UI: an item
// slot that only names itself, its options and where its panel attaches, and a UI controller
// that ignores every call, for a test to override the calls it watches.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commons/metagame/blueprint/IBlueprintUiController.h"
#include "commons/metagame/blueprint/IItemSlotController.h"
#include "engine/core/Transform.h"

namespace game_test {

// Gives tests a bookstore slot whose answers come from three public fields, and a controller with
// empty methods to derive from. Neither class keeps state from the calls it receives, and neither
// runs a callback it is handed, so code that waits for one to continue stays waiting unless a
// test's override calls it.
class StubItemSlot final : public korvel::Commons::MetaGame::Blueprint::IItemSlotController {
public:
    using ItemController = korvel::Commons::MetaGame::Blueprint::ItemController;
    using CurrentItemData = korvel::Commons::MetaGame::Blueprint::CurrentItemData;

    StubItemSlot(std::string guidValue, std::vector<std::string> optionsValue)
        : guid(std::move(guidValue)), options(std::move(optionsValue)) {}

    void Init() override {}
    void Kill() override {}
    void SetupItem(ItemController*) override {}
    void EnterItem(bool, Callback) override {}
    void ExitCurrentItem(Callback) override {}
    void ReplaceItemWith(ItemController*, Callback) override {}
    void SetCustomizationOptionTo(int) override {}
    const std::string& Guid() const override { return guid; }
    // Returns the guid as the class too, so slots with different guids also count as different
    // classes.
    const std::string& ItemClass() const override { return guid; }
    // Code that holds back while a slot is busy goes straight ahead with this one.
    bool IsBusy() const override { return false; }
    void SetEditModeStatus(bool, SelectedCallback) override {}
    void RevertCustomizationOption() override {}
    // Stays null even after SetupItem or ReplaceItemWith, so callers see a slot without an item.
    ItemController* CurrentItem() const override { return nullptr; }
    const std::vector<std::string>& AvailableCustomizationOptions() const override {
        return options;
    }
    void UpdateItemData(const std::shared_ptr<CurrentItemData>&) override {}
    // Null whatever UpdateItemData was given, as that call discards its argument.
    std::shared_ptr<CurrentItemData> GetItemData() override { return nullptr; }
    // The slot does not own the target; a test that sets one must keep it alive while the slot is
    // in use.
    engine::Transform* UiAttachmentTarget() const override { return target; }
    void Expedite() override {}
    void RevertPlacement() override {}

    std::string guid;
    std::vector<std::string> options;
    // Where the item's panel stands; none by default.
    engine::Transform* target = nullptr;
};

// Left open for derivation, unlike the slot, so a test overrides just the methods it needs and
// inherits the rest as no-ops.
class BlueprintUiControllerStub
    : public korvel::Commons::MetaGame::Blueprint::IBlueprintUiController {
public:
    using IItemSlotController = korvel::Commons::MetaGame::Blueprint::IItemSlotController;
    using ItemCustomizationMode = korvel::Commons::MetaGame::Blueprint::ItemCustomizationMode;
    using CameraFocusType = korvel::Commons::MetaGame::Blueprint::CameraFocusType;

    // The function that takes the chosen option is dropped here; an override has to keep it and
    // call it to act as the player choosing.
    void PrepareCustomizationOptionsFor(IItemSlotController&, std::function<void(int)>,
                                        ItemCustomizationMode) override {}
    void DisplayCustomizationOptions(bool) override {}
    void CloseCustomizationOptions() override {}
    void SetupScene() override {}
    void HandlePostPluginExecution() override {}
    void EnableSceneUi() override {}
    void RegisterItemController(IItemSlotController&) override {}
    void RevertToNormalUi() override {}
    void SetUiDelegationTo(IBlueprintUiController*) override {}
    // The completion function is not called, so whatever should follow the stage display does not
    // happen by itself.
    void DisplayStageCompletion(std::function<void()>) override {}
    void ForceFocusAt(engine::Vector3, CameraFocusType) override {}
    void ReleaseFocus() override {}
    void HideNormalUi() override {}
};

}  // namespace game_test
