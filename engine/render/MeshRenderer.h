// The component that gives an object's mesh its looks: one shared material
// per submesh, in submesh order. Code that re-styles an object swaps the
// whole list, as a renderer's shared materials are set.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class MeshRenderer : public Component {
public:
    using Materials = std::vector<std::shared_ptr<const Material>>;

    const Materials& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(Materials materials) { materials_ = std::move(materials); }
    // The first material, or null.
    std::shared_ptr<const Material> sharedMaterial() const {
        return materials_.empty() ? nullptr : materials_.front();
    }

private:
    Materials materials_;
};

}  // namespace engine
