// How the UI hierarchy is built: the scene it lives in, the UI camera and
// render layer, the reference resolution of the scaler and the layers,
// bottom to top.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commons/sorbel/Data/UiLayerSettings.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/CanvasScaler.h"

template <>
struct engine::EnumNames<engine::ScaleMode> {
    static constexpr std::array<std::pair<engine::ScaleMode, std::string_view>, 2> values{
        {{engine::ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
         {engine::ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}}};
};

namespace korvel::Commons::Sorbel {

struct SetupParameters {
    std::string UiSceneName;
    int UiCameraDepth = 0;
    std::string UiLayer;
    int ReferenceWidth = 0;
    int ReferenceHeight = 0;
    // Distance of the canvases from the UI camera, and its far plane.
    int CanvasDistance = 100;
    // The camera's near plane is CanvasDistance - CanvasDepthSize.
    int CanvasDepthSize = 10;
    engine::ScaleMode UiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    float ReferencePixelsPerUnit = 100.0f;
    // 0 matches width, 1 height; limited to 0..1.
    float MatchWidthOrHeightRatio = 1.0f;
    std::vector<UiLayerSettings> UiLayers =
        std::vector<UiLayerSettings>(4, {"Screens", "", "", 0, {}});

    template <class V>
    void Fields(V& v) {
        v("UiSceneName", UiSceneName);
        v("UiCameraDepth", UiCameraDepth);
        v("UiLayer", UiLayer);
        v("ReferenceWidth", ReferenceWidth);
        v("ReferenceHeight", ReferenceHeight);
        v("CanvasDistance", CanvasDistance);
        v("CanvasDepthSize", CanvasDepthSize);
        v("UiScaleMode", UiScaleMode);
        v("ReferencePixelsPerUnit", ReferencePixelsPerUnit);
        v("MatchWidthOrHeightRatio", MatchWidthOrHeightRatio);
        v("UiLayers", UiLayers);
    }
};

}  // namespace korvel::Commons::Sorbel
