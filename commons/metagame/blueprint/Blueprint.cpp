// The bookstore plugin's host calls and game commands.
#include "commons/metagame/blueprint/Blueprint.h"

#include <algorithm>
#include <stdexcept>

#include "commons/metagame/MetaPluginError.h"
#include "commons/metagame/blueprint/BuiltinItemHandlerFactory.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Connects a loaded scene, a saved record and a UI layer, and passes game commands on to the parts
// that act on them. The host calls first collect these inputs; Execute then builds the cache,
// migrator, registry and unlock handler from them, and Terminate drops what is bound to the scene.
// Section commands go to the registry and then into the record, while item commands go to the
// unlock handler. Inputs of the wrong kind mostly become null at first and are reported by
// RequireScene when a command needs them.
void Blueprint::Initialize(std::shared_ptr<IMetaPersistentData> metaPersistence,
                           std::shared_ptr<MetaPluginGlobalGlobalSettingsBase> settingsBase) {
    persistence = std::dynamic_pointer_cast<IBlueprintPersistentData>(metaPersistence);
    globalSettings = std::dynamic_pointer_cast<BlueprintGlobalSettings>(settingsBase);
}

void Blueprint::IntroduceUi(IMetaPluginUI& layer) {
    auto* controller = dynamic_cast<IBlueprintUiController*>(&layer);
    if (controller == nullptr) {
        throw MetaPluginError(
            "[Blueprint] Incompatible Ui layer found. Ui should inherit IBlueprintUiController.");
    }
    // Reached only after the check, so a rejected layer leaves the previous one in place.
    ui = controller;
}

void Blueprint::SetupScene(ISceneDescriptor& sceneDescriptor, IMetaCameraController& camera) {
    descriptor = dynamic_cast<IBlueprintSceneDescriptor*>(&sceneDescriptor);
    blueprintCameraController = dynamic_cast<IBlueprintCameraController*>(&camera);
    // Set together with the descriptor, so a non-null descriptor, which RequireScene demands,
    // means Execute can use the settings without a check of its own.
    settings = descriptor != nullptr ? &descriptor->Settings() : nullptr;
    if (ui != nullptr) {
        ui->SetupScene();
    }
}

// The camera is not part of the check: a scene whose camera is of another kind still runs, and the
// camera steps are skipped.
void Blueprint::RequireScene(const char* what) const {
    if (descriptor == nullptr || persistence == nullptr || ui == nullptr || !globalSettings) {
        throw MetaPluginError(std::string("[Blueprint] ") + what +
                              " needs a set-up bookstore scene, a saved record of the bookstore, "
                              "a bookstore UI layer and the bookstore's global settings.");
    }
}

void Blueprint::Execute() {
    RequireScene("Execute");
    persistence->SetHasEverLaunchedMeta(true);
    ui->EnableSceneUi();
    if (blueprintCameraController != nullptr) {
        blueprintCameraController->Initialize(settings->CameraSettings, *persistence, *this);
    }
    itemCache = std::make_shared<ItemCacher>(*settings, globalSettings->SceneName());
    // The order matters from here: the migrator works with the cache, the registry is filled from
    // the migrator once it has set up sections and items, and the unlock handler is given the
    // finished registry.
    migrator = std::make_unique<SectionMigrator>(*descriptor, itemCache);
    migrator->SetupScene(*persistence, ui);
    migrator->SetupItems(*persistence);
    sectionRegistry = std::make_unique<SectionRegistry>();
    sectionRegistry->FromMigrator(*migrator, ui);
    // A built-in flow replaces an injected one; only Other keeps it.
    if (auto builtin = BuiltinItemHandlerFactory::Get(globalSettings->UnlockType)) {
        itemUnlockHandler = std::move(builtin);
    }
    // Reached without a handler when the type is Other and nothing was injected.
    if (!itemUnlockHandler) {
        throw MetaPluginError(
            "[BlueprintPlugin] Error: Item unlock is set to Other in global settings and you did "
            "not inject an item unlock handler. This is not allowed.");
    }
    itemUnlockHandler->SetupScene(*sectionRegistry, *ui, *persistence, analytics);
    ui->HandlePostPluginExecution();
    // Requested last, so the save covers the launch flag set above and any change made to the
    // record during set-up.
    persistence->RequestSave();
}

void Blueprint::Terminate() {
    // The camera must be told first, as its pointer is cleared next.
    if (blueprintCameraController != nullptr) {
        blueprintCameraController->Terminate();
    }
    // The scene's objects go with the unload; nothing of it may be used after.
    blueprintCameraController = nullptr;
    descriptor = nullptr;
    settings = nullptr;
    // Taken down in the reverse of the order in which Execute built them. The UI layer, record and
    // global settings stay for the next scene.
    sectionRegistry.reset();
    migrator.reset();
    itemCache.reset();
}

void Blueprint::UnlockSection(const std::string& sectionId) {
    RequireScene("UnlockSection");
    // Comes before the record is changed, so if the registry throws, the section is not listed or
    // saved.
    sectionRegistry->HandleSectionUnlock(sectionId);
    persistence->StagesUnderConstructionList().push_back(sectionId);
    persistence->RequestSave();
    if (analytics) {
        analytics->SectionUnlocked(sectionId);
    }
}

void Blueprint::CompleteSection(const std::string& sectionId, std::function<void()> onDone) {
    RequireScene("CompleteSection");
    sectionRegistry->HandleSectionCompletion(sectionId);
    auto& building = persistence->StagesUnderConstructionList();
    // A section that was not under construction is simply recorded as unlocked.
    if (auto found = std::find(building.begin(), building.end(), sectionId);
        found != building.end()) {
        building.erase(found);
    }
    persistence->UnlockedStageList().push_back(sectionId);
    // Requested before the completion display starts, so saving does not depend on when onDone
    // runs.
    persistence->RequestSave();
    ui->DisplayStageCompletion(std::move(onDone));
    if (analytics) {
        analytics->SectionCompleted(sectionId);
    }
}

void Blueprint::UnlockItem(const std::string& unlockableId) {
    RequireScene("UnlockItem");
    itemUnlockHandler->HandleUnlock(unlockableId);
}

void Blueprint::SetMetaCreateResult(bool isSuccessful) {
    RequireScene("SetMetaCreateResult");
    itemUnlockHandler->SetPlacementResult(isSuccessful);
}

void Blueprint::RequestMetaEditStatus(bool isActive) {
    RequireScene("RequestMetaEditStatus");
    if (isActive) {
        itemUnlockHandler->StartEditMode();
    } else {
        itemUnlockHandler->StopEditMode();
    }
}

void Blueprint::SetMetaEditResult(bool isCommited) {
    RequireScene("SetMetaEditResult");
    itemUnlockHandler->SetCustomizationResult(isCommited);
}

void Blueprint::Expedite() {
    // Unlike the commands above, this is quietly ignored when there is no handler yet.
    if (itemUnlockHandler) {
        itemUnlockHandler->Expedite();
    }
}

void Blueprint::RequestMetaExit() {
    // The callback is cleared before it runs, so a second request, even one made from inside it,
    // does nothing until another is injected.
    if (auto terminate = std::exchange(onTerminate, nullptr)) {
        terminate();
    }
}

void Blueprint::OnCustomizationRequestFor(const std::string& slotGuid) {
    if (itemUnlockHandler) {
        itemUnlockHandler->HandleCustomizationRequest(slotGuid);
    }
}

void Blueprint::UnlockSlots(
    const std::vector<std::pair<std::string, std::shared_ptr<const ItemData>>>& slots) {
    // Only the record is needed, not a scene: the slots are written as active items, and nothing
    // is placed here.
    if (!persistence) {
        return;
    }
    for (const auto& [slotGuid, item] : slots) {
        auto record = std::make_shared<CurrentItemData>();
        // A null item still gets an entry for its slot, with an empty item id.
        record->itemId = item ? item->id : std::string();
        record->containerId = slotGuid;
        persistence->ActiveItemList().push_back(std::move(record));
    }
    persistence->RequestSave();
}

}  // namespace korvel::Commons::MetaGame::Blueprint
