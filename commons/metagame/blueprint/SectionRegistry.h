// The loaded scene's sections by id and slots by guid.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "commons/metagame/blueprint/IBlueprintUiController.h"
#include "commons/metagame/blueprint/SectionController.h"
#include "commons/metagame/blueprint/SectionMigrator.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::MetaGame::Blueprint {

class ISectionRegistry {
public:
    virtual ~ISectionRegistry() = default;
    // The slot of a known guid, else null.
    [[nodiscard]] virtual IItemSlotController* GetSlot(const std::string& slotGuid) const = 0;
    [[nodiscard]] virtual std::vector<ISectionController*> Sections() const = 0;
};

class SectionRegistry final : public ISectionRegistry {
public:
    // A slot guid used twice in the scene is a std::logic_error.
    SectionRegistry& FromMigrator(const SectionMigrator& migrator, IBlueprintUiController* layer);

    [[nodiscard]] IItemSlotController* GetSlot(const std::string& slotGuid) const override;
    [[nodiscard]] std::vector<ISectionController*> Sections() const override;
    bool TryGetItemSlot(const std::string& unlockableId, IItemSlotController*& itemSlot) const;
    bool TryGetSection(const std::string& id, ISectionController*& section) const;
    // Unknown ids do nothing.
    void HandleSectionUnlock(const std::string& sectionId);
    void HandleSectionCompletion(const std::string& sectionId);
    void Kill() {}

    [[nodiscard]] std::vector<ItemSlotController*> AllSlots() const;

private:
    IBlueprintUiController* ui = nullptr;
    std::map<std::string, engine::Handle<SectionController>> sectionMap;
    std::map<std::string, std::pair<std::string, engine::Handle<ItemSlotController>>> slotMap;
    std::vector<engine::Handle<SectionController>> sections;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
