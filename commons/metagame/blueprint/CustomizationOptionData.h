// One look an item can wear: its id in records and analytics, its picture
// in the choice, how it is unlocked, and what it changes: a material per
// renderer slot, a mesh per mesh filter, the objects to show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/metagame/blueprint/CustomizationData.h"
#include "commons/metagame/blueprint/UnlockData.h"

namespace korvel::Commons::MetaGame::Blueprint {

class CustomizationOptionData final : public IMaterialChangerData,
                                      public IMeshChangerData,
                                      public IObjectActivatorData {
public:
    std::string name;
    std::string uiRepresentation;
    Blueprint::UnlockData UnlockData;
    std::vector<std::shared_ptr<const engine::Material>> Materials;
    std::vector<std::shared_ptr<engine::Mesh>> Meshes;
    std::vector<engine::Handle<engine::GameObject>> Objects;

    [[nodiscard]] const std::vector<std::shared_ptr<const engine::Material>>& MaterialOptions()
        const override {
        return Materials;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Mesh>>& OptionMeshes() const override {
        return Meshes;
    }
    [[nodiscard]] const std::vector<engine::Handle<engine::GameObject>>& ObjectsToActivate()
        const override {
        return Objects;
    }
};

// Where an item's options go.
class CustomizationReceivers final : public IMaterialReceiverData,
                                     public IMeshReceiverData,
                                     public IActivationObjectTargetData {
public:
    std::vector<RendererToMaterialSlot> Renderers;
    std::vector<engine::Handle<engine::MeshFilter>> Filters;
    std::vector<engine::Handle<engine::GameObject>> Targets;

    [[nodiscard]] const std::vector<RendererToMaterialSlot>& RendererSlots() const override {
        return Renderers;
    }
    [[nodiscard]] const std::vector<engine::Handle<engine::MeshFilter>>& MeshFilters()
        const override {
        return Filters;
    }
    [[nodiscard]] const std::vector<engine::Handle<engine::GameObject>>& ActivationTargets()
        const override {
        return Targets;
    }
};

}  // namespace korvel::Commons::MetaGame::Blueprint
