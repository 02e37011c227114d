// The built UI hierarchy, owned by the root for the whole run: the root
// object, the UI camera, the master canvas with its raycaster, and per layer
// its canvas, its "[Elements]" root and its overlay (if any) with the count
// of open elements that asked for it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commons/sorbel/Data/UiElementTemplate.h"
#include "commons/sorbel/Domain/IUiWindowManager.h"
#include "engine/core/Camera.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace korvel::Commons::Sorbel {

class OverlayController;

struct UiLayer {
    std::string id;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::RectTransform> elementsRoot;
    engine::Handle<OverlayController> overlay;  // empty: no overlay
};

class UiStructure {
public:
    UiStructure(engine::Transform& root, engine::Camera& uiCamera, engine::Canvas& masterCanvas,
                engine::GraphicRaycaster& masterRaycaster, std::vector<UiLayer> layers,
                std::map<std::string, int> layerIndexMap);

    engine::Transform* Root() const { return root_.Get(); }
    engine::Camera* UICamera() const { return uiCamera_.Get(); }
    engine::Canvas* MasterCanvas() const { return masterCanvas_.Get(); }
    engine::GraphicRaycaster* MasterRaycaster() const { return masterRaycaster_.Get(); }
    const std::vector<UiLayer>& Layers() const { return layers_; }
    const std::map<std::string, int>& LayerIndexMap() const { return layerIndexMap_; }
    // The number of open elements holding the layer's overlay; none for a
    // layer without an overlay or an unknown id.
    std::optional<int> OverlayRequesterCount(const std::string& layerId) const;

    // A new, inactive instance of the template on layerId (empty: the
    // template's default layer).
    ElementResult CreateElement(const UiElementTemplate& element, const std::string& layerId);
    // Back under the "[Elements]" root of the element's layer.
    UiResult<UiError> MoveToDefaultLayer(UiElement& element);

    // Adds the element to its layer's overlay and shows it.
    UiResult<UiError> UpdateOverlayOpen(UiElement& element);
    // Removes the element from its layer's overlay; hidden at count 0.
    UiResult<UiError> UpdateOverlayClose(UiElement& element);
    static void UpdateOverlayStateFor(OverlayController& overlay, int count);

private:
    // The layer index of an element's layer, or the errors of the overlay steps.
    UiResult<int, UiError> OverlayLayerOf(const UiElement& element) const;

    engine::Handle<engine::Transform> root_;
    engine::Handle<engine::Camera> uiCamera_;
    engine::Handle<engine::Canvas> masterCanvas_;
    engine::Handle<engine::GraphicRaycaster> masterRaycaster_;
    std::vector<UiLayer> layers_;
    std::map<std::string, int> layerIndexMap_;
    std::vector<std::optional<int>> layerOverlayRequesterCounts_;
};

}  // namespace korvel::Commons::Sorbel
