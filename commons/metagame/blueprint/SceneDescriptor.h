// Placed in the bookstore scene: its sections in scene order, its settings
// and its camera, found by the meta-plugin host once the scene is loaded.
#pragma once

#include <vector>

#include "commons/metagame/blueprint/IBlueprintCameraController.h"
#include "commons/metagame/blueprint/IBlueprintSceneDescriptor.h"
#include "commons/metagame/blueprint/SectionController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::MetaGame::Blueprint {

class SceneDescriptor final : public engine::Component, public IBlueprintSceneDescriptor {
public:
    std::vector<engine::Handle<SectionController>> SectionControllers;
    BlueprintSceneSettings settings;
    // The camera rig is a component of the scene.
    engine::Handle<engine::Component> BlueprintBlueprintCamera;

    [[nodiscard]] const BlueprintSceneSettings& Settings() const override { return settings; }
    [[nodiscard]] IMetaCameraController* CameraController() const override {
        return dynamic_cast<IMetaCameraController*>(BlueprintBlueprintCamera.Get());
    }
    [[nodiscard]] std::vector<SectionController*> Sections() const {
        std::vector<SectionController*> sections;
        for (const auto& section : SectionControllers) {
            if (auto* alive = section.Get()) {
                sections.push_back(alive);
            }
        }
        return sections;
    }
    // Each section's ground collider, in scene order (none for a section without one).
    [[nodiscard]] std::vector<engine::Collider*> GetPlatformLimitsNonCached() const {
        std::vector<engine::Collider*> limits;
        for (auto* section : Sections()) {
            limits.push_back(section->PlatformLimits.Get());
        }
        return limits;
    }
};

}  // namespace korvel::Commons::MetaGame::Blueprint
