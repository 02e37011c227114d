// The bookstore plugin's UI layer: at every scene set-up it introduces itself
// to the plugin; focus requests move the bookstore camera, and every display
// request goes to the screen the game registers (its meta view). Requests
// while none is registered are dropped.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "commons/metagame/IMetaClass.h"
#include "commons/metagame/IMetaPlugin.h"
#include "commons/metagame/IMetaPluginUI.h"
#include "commons/metagame/blueprint/Blueprint.h"
#include "commons/metagame/blueprint/IBlueprintUiController.h"
#include "commons/sorbel/Domain/ISorbelExtension.h"
#include "engine/core/Handle.h"
#include "game/Metagame/Blueprint/BookstoreCamera.h"
#include "game/Metagame/Blueprint/ItemUiPanel.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BlueprintUiMain final : public korvel::Commons::MetaGame::IMetaClass,
                              public korvel::Commons::MetaGame::IMetaPluginUI,
                              public korvel::Commons::MetaGame::Blueprint::IBlueprintUiController,
                              public korvel::Commons::Sorbel::ISorbelExtension {
public:
    using IItemSlotController = korvel::Commons::MetaGame::Blueprint::IItemSlotController;
    using ItemCustomizationMode = korvel::Commons::MetaGame::Blueprint::ItemCustomizationMode;
    using CameraFocusType = korvel::Commons::MetaGame::Blueprint::CameraFocusType;

    // A plugin that is not the bookstore's is a MetaPluginError.
    void SetupMetaPlugin(korvel::Commons::MetaGame::IMetaPlugin& metaPlugin,
                         korvel::Commons::MetaGame::IMetaCameraController& camera) override;

    void PrepareCustomizationOptionsFor(IItemSlotController& controller,
                                        std::function<void(int)> onOptionChanged,
                                        ItemCustomizationMode mode) override;
    void DisplayCustomizationOptions(bool willHaveNoOptions) override {
        Forward([&](auto& to) { to.DisplayCustomizationOptions(willHaveNoOptions); });
    }
    void CloseCustomizationOptions() override;
    void SetupScene() override {
        Forward([](auto& to) { to.SetupScene(); });
    }
    void HandlePostPluginExecution() override {
        Forward([](auto& to) { to.HandlePostPluginExecution(); });
    }
    void EnableSceneUi() override {
        Forward([](auto& to) { to.EnableSceneUi(); });
    }
    void RegisterItemController(IItemSlotController& controller) override {
        Forward([&](auto& to) { to.RegisterItemController(controller); });
    }
    void RevertToNormalUi() override {
        Forward([](auto& to) { to.RevertToNormalUi(); });
    }
    // The delegate must unregister (null) before it goes.
    void SetUiDelegationTo(IBlueprintUiController* uiController) override {
        delegatedUiController = uiController;
    }
    // With no view to show the completion there is nothing to wait for: the
    // bookstore goes on (opens the next section) at once.
    void DisplayStageCompletion(std::function<void()> onDone) override {
        if (delegatedUiController == nullptr) {
            if (onDone) {
                onDone();
            }
            return;
        }
        delegatedUiController->DisplayStageCompletion(std::move(onDone));
    }
    void ForceFocusAt(engine::Vector3 position, CameraFocusType type) override;
    void ReleaseFocus() override;
    void HideNormalUi() override {
        Forward([](auto& to) { to.HideNormalUi(); });
    }

    // The UI framework root, from the game's UI root; it lives for the whole run.
    void SetUiFramework(korvel::Commons::Sorbel::Sorbel& root) override { sorbel = &root; }
    [[nodiscard]] korvel::Commons::Sorbel::Sorbel* UiFramework() const { return sorbel; }

    // The plugin's own item panels' buttons; the game's screens do not show those panels.
    void RequestExitMetaScene();
    void OnPaintCallbackFromItemUi(const std::string& slotGuid);
    void OnChangeCallbackFromItemUi(const std::string&) {}
    void PopulateUnlockedClassList() {}
    void ActivateItemControllerPanels(bool) {}
    [[nodiscard]] std::size_t ItemUiPanelCount() const { return itemUiPanels.size(); }

    [[nodiscard]] korvel::Commons::MetaGame::Blueprint::Blueprint* Plugin() const {
        return blueprint;
    }
    [[nodiscard]] IItemSlotController* CustomizationOptionsEnabledItem() const {
        return customizationOptionsEnabledItem;
    }

private:
    template <class F>
    void Forward(F&& call) {
        if (delegatedUiController != nullptr) {
            call(*delegatedUiController);
        }
    }

    // The plugin lives as long as the host; the slot as long as its scene.
    korvel::Commons::MetaGame::Blueprint::Blueprint* blueprint = nullptr;
    engine::Handle<BookstoreCamera> blueprintCamera;
    IBlueprintUiController* delegatedUiController = nullptr;
    IItemSlotController* customizationOptionsEnabledItem = nullptr;
    korvel::Commons::Sorbel::Sorbel* sorbel = nullptr;
    // Made anew at every scene set-up; this game fills neither.
    std::vector<engine::Handle<ItemUiPanel>> itemUiPanels;
    std::map<std::string, std::pair<IItemSlotController*, engine::Handle<ItemUiPanel>>>
        controllerIdToControllerUiPanelMap;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
