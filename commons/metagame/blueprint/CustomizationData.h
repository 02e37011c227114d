// What the option handlers read: from an option, the materials, meshes and
// objects it brings; from an item, the renderer slots, mesh filters and
// objects those go to. Each handler sees only its own part through its
// data interface.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace korvel::Commons::MetaGame::Blueprint {

class ICustomizationOptionHandlerData {
public:
    virtual ~ICustomizationOptionHandlerData() = default;
};

class IMaterialChangerData : public virtual ICustomizationOptionHandlerData {
public:
    [[nodiscard]] virtual const std::vector<std::shared_ptr<const engine::Material>>&
    MaterialOptions() const = 0;
};

class IMeshChangerData : public virtual ICustomizationOptionHandlerData {
public:
    [[nodiscard]] virtual const std::vector<std::shared_ptr<engine::Mesh>>& OptionMeshes()
        const = 0;
};

class IObjectActivatorData : public virtual ICustomizationOptionHandlerData {
public:
    [[nodiscard]] virtual const std::vector<engine::Handle<engine::GameObject>>&
    ObjectsToActivate() const = 0;
};

// One entry of a renderer's material list.
struct RendererToMaterialSlot {
    engine::Handle<engine::MeshRenderer> MeshRenderer;
    int materialSlotIndex = 0;
};

class ICustomizationReceiverData {
public:
    virtual ~ICustomizationReceiverData() = default;
};

class IMaterialReceiverData : public virtual ICustomizationReceiverData {
public:
    [[nodiscard]] virtual const std::vector<RendererToMaterialSlot>& RendererSlots() const = 0;
};

class IMeshReceiverData : public virtual ICustomizationReceiverData {
public:
    [[nodiscard]] virtual const std::vector<engine::Handle<engine::MeshFilter>>& MeshFilters()
        const = 0;
};

class IActivationObjectTargetData : public virtual ICustomizationReceiverData {
public:
    [[nodiscard]] virtual const std::vector<engine::Handle<engine::GameObject>>&
    ActivationTargets() const = 0;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
