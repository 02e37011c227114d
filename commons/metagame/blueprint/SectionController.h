// A section of the bookstore scene: its ground, its locked look, its
// under-construction look and its finished look, its slots in scene order
// and the animation that plays when it opens.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/metagame/blueprint/AnimationHandlerBase.h"
#include "commons/metagame/blueprint/ISectionController.h"
#include "commons/metagame/blueprint/ItemSlotController.h"
#include "commons/metagame/blueprint/SectionData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

namespace korvel::Commons::MetaGame::Blueprint {

class SectionController final : public engine::Component, public ISectionController {
public:
    // Authored in the scene; each object may be absent.
    engine::Handle<engine::GameObject> lockedSection;
    engine::Handle<engine::GameObject> underConstruction;
    engine::Handle<engine::GameObject> ground;
    engine::Handle<engine::GameObject> unlocked;
    std::shared_ptr<const SectionData> sectionData;
    std::vector<engine::Handle<ItemSlotController>> itemSlots;
    engine::Handle<AnimationHandlerBase> unlockAnimation;
    // The ground the section covers; the plugin does not read it.
    engine::Handle<engine::Collider> PlatformLimits;

    [[nodiscard]] std::vector<IItemSlotController*> Slots() const override;
    [[nodiscard]] std::string ID() const override;
    [[nodiscard]] engine::Vector3 CameraFocusPosition() const override;
    void SetUp(IBlueprintUiController* layer, IItemCacher* cache) override {
        ui = layer;
        itemCacher = cache;
    }
    // Any state but the three is a std::out_of_range naming "sectionState".
    void SetStateTo(SectionStates sectionState, bool isSilent) override;
    // A slot guid used twice in the section is a std::logic_error.
    void Initialize() override;
    // Puts each record of this section's slots back in its slot.
    void UpdateItems(const std::vector<std::shared_ptr<CurrentItemData>>& items);
    void Kill() {}

    [[nodiscard]] SectionStates State() const { return state; }

private:
    void LoadItemToController(ItemSlotController& slot, const std::string& itemId);

    std::map<std::string, engine::Handle<ItemSlotController>> idToSlots;
    std::map<std::string, std::vector<engine::Handle<ItemSlotController>>> itemClassToSlots;
    // The UI layer and the cache outlive the scene's objects (the host and
    // the plugin own them).
    IBlueprintUiController* ui = nullptr;
    IItemCacher* itemCacher = nullptr;
    SectionStates state = SectionStates::Locked;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
