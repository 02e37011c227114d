// Builds the UI hierarchy from the setup parameters: the root object in the
// UI scene, the UI camera, the master canvas, and one canvas per layer with
// its "[Overlay]" and "[Elements]" roots. Each step stops the build with its
// own error.
#pragma once

#include <memory>
#include <string>

#include "commons/sorbel/Core/UiStructure.h"
#include "commons/sorbel/Data/SetupParameters.h"

namespace korvel::Commons::Sorbel {

class Builder {
public:
    explicit Builder(SetupParameters parameters) : parameters_(std::move(parameters)) {}

    // sceneNameOverride empty: the scene named by the parameters.
    UiResult<std::shared_ptr<UiStructure>, UiError> Build(
        const std::string& sceneNameOverride = "") const;

private:
    struct MasterCanvas {
        engine::Canvas* canvas;
        engine::RectTransform* rect;
        engine::GraphicRaycaster* raycaster;
        int uiLayer;
    };

    UiResult<engine::Transform*, UiError> CreateRoot(const std::string& sceneNameOverride) const;
    UiResult<engine::Camera*, UiError> CreateCamera(engine::Transform& root) const;
    UiResult<MasterCanvas, UiError> CreateMasterCanvas(engine::Transform& root,
                                                       engine::Camera& camera) const;
    UiResult<UiLayer, UiError> CreateLayer(const UiLayerSettings& settings,
                                           const MasterCanvas& master) const;

    SetupParameters parameters_;
};

}  // namespace korvel::Commons::Sorbel
