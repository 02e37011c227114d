// The build-and-decorate plugin the meta-plugin host runs: a scene of
// sections, each a set of item slots. Every time its scene loads it restores
// the sections and placed items from its saved record; the game then unlocks
// and completes sections, unlocks items (the player styles and places them or
// gives them up) and switches the item edit mode. It decides nothing about
// prices, tasks or rewards.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commons/metagame/IMetaClass.h"
#include "commons/metagame/IMetaPlugin.h"
#include "commons/metagame/blueprint/BlueprintGlobalSettings.h"
#include "commons/metagame/blueprint/IBlueprintAnalyticsProvider.h"
#include "commons/metagame/blueprint/IBlueprintCameraController.h"
#include "commons/metagame/blueprint/IBlueprintPersistentData.h"
#include "commons/metagame/blueprint/IBlueprintSceneDescriptor.h"
#include "commons/metagame/blueprint/IBlueprintUiController.h"
#include "commons/metagame/blueprint/IExpeditableAnimationController.h"
#include "commons/metagame/blueprint/ItemCacher.h"
#include "commons/metagame/blueprint/ItemData.h"
#include "commons/metagame/blueprint/ItemUnlockHandlerBase.h"
#include "commons/metagame/blueprint/SectionMigrator.h"
#include "commons/metagame/blueprint/SectionRegistry.h"

namespace korvel::Commons::MetaGame::Blueprint {

class Blueprint final : public IMetaClass,
                        public IMetaPlugin,
                        public IExpeditableAnimationController {
public:
    // Host calls, in this order.
    void Initialize(std::shared_ptr<IMetaPersistentData> metaPersistence,
                    std::shared_ptr<MetaPluginGlobalGlobalSettingsBase> settings) override;
    // A layer that is not an IBlueprintUiController is a MetaPluginError.
    void IntroduceUi(IMetaPluginUI& layer) override;
    void SetupScene(ISceneDescriptor& sceneDescriptor, IMetaCameraController& camera) override;
    void Execute() override;
    void Terminate() override;
    [[nodiscard]] std::shared_ptr<IMetaPluginGlobalSettings> PluginGlobalSettings() const override {
        return globalSettings;
    }
    [[nodiscard]] ISceneDescriptor* Descriptor() const override { return descriptor; }

    // Game calls, valid while the scene is loaded (after Execute).
    void IntroduceAnalytics(std::shared_ptr<IBlueprintAnalyticsProvider> provider) {
        analytics = std::move(provider);
    }
    void UnlockSection(const std::string& sectionId);
    void CompleteSection(const std::string& sectionId, std::function<void()> onDone);
    // The id is a slot guid.
    void UnlockItem(const std::string& unlockableId);
    void SetMetaCreateResult(bool isSuccessful);
    void RequestMetaEditStatus(bool isActive);
    void SetMetaEditResult(bool isCommited);
    void Expedite() override;
    [[nodiscard]] const std::shared_ptr<IBlueprintPersistentData>& Persistence() const {
        return persistence;
    }
    [[nodiscard]] const std::shared_ptr<IBlueprintAnalyticsProvider>& Analytics() const {
        return analytics;
    }

    // Present for other games.
    // Used only when the unlock type is Other.
    void InjectUnlockBehaviour(std::unique_ptr<ItemUnlockHandlerBase> handler) {
        itemUnlockHandler = std::move(handler);
    }
    void InjectTerminationRequest(std::function<void()> terminate) {
        onTerminate = std::move(terminate);
    }
    void RequestMetaExit();
    void OnCustomizationRequestFor(const std::string& slotGuid);
    void UnlockSlots(const std::vector<std::pair<std::string, std::shared_ptr<const ItemData>>>& slots);

    // The scene-bound parts, for the game's views and tests; null before the
    // first Execute.
    [[nodiscard]] SectionRegistry* Registry() const { return sectionRegistry.get(); }
    [[nodiscard]] ItemUnlockHandlerBase* UnlockHandler() const { return itemUnlockHandler.get(); }
    [[nodiscard]] IBlueprintUiController* Ui() const { return ui; }

private:
    void RequireScene(const char* what) const;

    const BlueprintSceneSettings* settings = nullptr;
    // The descriptor and the camera belong to the loaded scene, the UI layer
    // to the host; all three are set again at every scene set-up.
    IBlueprintSceneDescriptor* descriptor = nullptr;
    IBlueprintUiController* ui = nullptr;
    IBlueprintCameraController* blueprintCameraController = nullptr;
    std::shared_ptr<ItemCacher> itemCache;
    std::unique_ptr<SectionMigrator> migrator;
    std::unique_ptr<SectionRegistry> sectionRegistry;
    std::function<void()> onTerminate;
    std::shared_ptr<BlueprintGlobalSettings> globalSettings;
    std::unique_ptr<ItemUnlockHandlerBase> itemUnlockHandler;
    std::shared_ptr<IBlueprintPersistentData> persistence;
    std::shared_ptr<IBlueprintAnalyticsProvider> analytics;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
