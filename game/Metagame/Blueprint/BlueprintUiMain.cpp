// The bookstore's UI layer.
#include "game/Metagame/Blueprint/BlueprintUiMain.h"

#include "commons/metagame/MetaPluginError.h"

namespace korvel::Plovets::Metagame::Blueprint {

// Links the bookstore plugin, its camera and the registered screen. SetupMetaPlugin comes first,
// since it resolves the concrete plugin and camera the other methods use; camera moves are made
// here, while display calls go on to the delegate. A plugin of the wrong type is an error, but a
// camera of another type only turns the focus calls into no-ops.
void BlueprintUiMain::SetupMetaPlugin(korvel::Commons::MetaGame::IMetaPlugin& metaPlugin,
                                      korvel::Commons::MetaGame::IMetaCameraController& camera) {
    blueprint = dynamic_cast<korvel::Commons::MetaGame::Blueprint::Blueprint*>(&metaPlugin);
    if (blueprint == nullptr) {
        throw korvel::Commons::MetaGame::MetaPluginError(
            "[BlueprintUi] The plugin is incompatible with blueprint sorbel plugin ui");
    }
    blueprintCamera = dynamic_cast<BookstoreCamera*>(&camera);
    // What is held from the previous scene is dropped before the plugin learns of this layer.
    customizationOptionsEnabledItem = nullptr;
    itemUiPanels.clear();
    controllerIdToControllerUiPanelMap.clear();
    metaPlugin.IntroduceUi(*this);
}

void BlueprintUiMain::RequestExitMetaScene() {
    if (blueprint != nullptr)
        blueprint->RequestMetaExit();
}

void BlueprintUiMain::OnPaintCallbackFromItemUi(const std::string& slotGuid) {
    if (blueprint != nullptr)
        blueprint->OnCustomizationRequestFor(slotGuid);
}

void BlueprintUiMain::PrepareCustomizationOptionsFor(IItemSlotController& controller,
                                                     std::function<void(int)> onOptionChanged,
                                                     ItemCustomizationMode mode) {
    // Kept until CloseCustomizationOptions or the next scene set-up clears it.
    customizationOptionsEnabledItem = &controller;
    if (auto* camera = blueprintCamera.Get()) {
        engine::Transform* target = controller.UiAttachmentTarget();
        // An item without an attachment target is focused at the world origin.
        camera->SetCameraFocusOn(target != nullptr ? target->position() : engine::Vector3::zero(),
                                 CameraFocusType::Item);
    }
    Forward([&](auto& to) {
        // Forward runs this at most once, so moving the callback out of the captured parameter is
        // sound.
        to.PrepareCustomizationOptionsFor(controller, std::move(onOptionChanged), mode);
    });
}

void BlueprintUiMain::CloseCustomizationOptions() {
    if (auto* camera = blueprintCamera.Get()) {
        camera->ReleaseFocus();
    }
    Forward([](auto& to) { to.CloseCustomizationOptions(); });
    // Cleared last, so the delegate can still ask which item is being closed.
    customizationOptionsEnabledItem = nullptr;
}

void BlueprintUiMain::ForceFocusAt(engine::Vector3 position, CameraFocusType type) {
    if (auto* camera = blueprintCamera.Get()) {
        camera->SetCameraFocusOn(position, type);
    }
}

void BlueprintUiMain::ReleaseFocus() {
    if (auto* camera = blueprintCamera.Get()) {
        camera->ReleaseFocus();
    }
}

}  // namespace korvel::Plovets::Metagame::Blueprint
