// An item unlock flow: how a newly unlocked item is shown, styled and placed,
// and how placed items are re-styled in the edit mode. Created anew at every
// scene load; it lives with the scene.
#pragma once

#include <memory>
#include <string>

#include "commons/metagame/blueprint/IBlueprintAnalyticsProvider.h"
#include "commons/metagame/blueprint/IBlueprintPersistentData.h"
#include "commons/metagame/blueprint/IBlueprintUiController.h"
#include "commons/metagame/blueprint/SectionRegistry.h"

namespace korvel::Commons::MetaGame::Blueprint {

class ItemUnlockHandlerBase {
public:
    virtual ~ItemUnlockHandlerBase() = default;

    // The registry, the UI layer and the record outlive the handler (the
    // plugin and the host own them).
    void SetupScene(SectionRegistry& registry, IBlueprintUiController& layer,
                    IBlueprintPersistentData& persistentData,
                    std::shared_ptr<IBlueprintAnalyticsProvider> analyticsProvider) {
        sectionRegistry = &registry;
        ui = &layer;
        persistence = &persistentData;
        analytics = std::move(analyticsProvider);
    }

    virtual void StartEditMode() = 0;
    virtual void StopEditMode() = 0;
    virtual void HandleUnlock(const std::string& itemSlotGuid) = 0;
    virtual void HandleCustomizationRequest(const std::string& itemSlotGuid) = 0;
    virtual void Expedite() = 0;
    virtual void SetCustomizationResult(bool isCommited) = 0;
    virtual void SetPlacementResult(bool isSuccessful) = 0;

protected:
    SectionRegistry* sectionRegistry = nullptr;
    IBlueprintUiController* ui = nullptr;
    IBlueprintPersistentData* persistence = nullptr;
    std::shared_ptr<IBlueprintAnalyticsProvider> analytics;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
