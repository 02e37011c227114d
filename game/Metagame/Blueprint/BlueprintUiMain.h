// The bookstore plugin's UI layer: at every scene set-up it introduces itself
// to the plugin; focus requests move the bookstore camera, and every display
// request goes to the screen the game registers (its meta view). Requests
// while none is registered are dropped.
#pragma once

#include <functional>

#include "commons/metagame/IMetaClass.h"
#include "commons/metagame/IMetaPlugin.h"
#include "commons/metagame/IMetaPluginUI.h"
#include "commons/metagame/blueprint/Blueprint.h"
#include "commons/metagame/blueprint/IBlueprintUiController.h"
#include "engine/core/Handle.h"
#include "game/Metagame/Blueprint/BookstoreCamera.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BlueprintUiMain final : public korvel::Commons::MetaGame::IMetaClass,
                              public korvel::Commons::MetaGame::IMetaPluginUI,
                              public korvel::Commons::MetaGame::Blueprint::IBlueprintUiController {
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
};

}  // namespace korvel::Plovets::Metagame::Blueprint
