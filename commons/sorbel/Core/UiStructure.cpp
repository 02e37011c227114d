// Instances on layers and the overlay counts.
#include "commons/sorbel/Core/UiStructure.h"

#include "commons/sorbel/Elements/UiElement.h"
#include "commons/sorbel/Utils/OverlayController.h"
#include "commons/sorbel/Utils/StructureErrors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"

namespace korvel::Commons::Sorbel {

// Creates element instances on their layers and keeps each layer's overlay shown while elements
// ask for it. The layer list, the index map and the count list work together by position: the map
// turns a layer id into an index that is used in both lists. Creating an element records its layer
// on the instance, and the later move and overlay calls find the layer through that record.
// Opening raises a layer's count and closing lowers it, and the overlay is switched to match.
UiStructure::UiStructure(engine::Transform& root, engine::Camera& uiCamera,
                         engine::Canvas& masterCanvas, engine::GraphicRaycaster& masterRaycaster,
                         std::vector<UiLayer> layers, std::map<std::string, int> layerIndexMap)
    : root_(&root),
      uiCamera_(&uiCamera),
      masterCanvas_(&masterCanvas),
      masterRaycaster_(&masterRaycaster),
      layers_(std::move(layers)),
      layerIndexMap_(std::move(layerIndexMap)) {
    // One slot per layer in the same order: a layer with an overlay followed by one without gives
    // {0, none}.
    for (const UiLayer& layer : layers_) {
        layerOverlayRequesterCounts_.push_back(layer.overlay ? std::optional<int>(0)
                                                             : std::nullopt);
    }
}

std::optional<int> UiStructure::OverlayRequesterCount(const std::string& layerId) const {
    auto it = layerIndexMap_.find(layerId);
    if (it == layerIndexMap_.end()) {
        return std::nullopt;
    }
    // The index is not range-checked, so the map may hold only positions that exist in layers_.
    return layerOverlayRequesterCounts_[it->second];
}

ElementResult UiStructure::CreateElement(const UiElementTemplate& element,
                                         const std::string& layerId) {
    const std::string& layer = layerId.empty() ? element.DefaultLayer : layerId;
    if (layer.empty()) {
        return StructureErrors::NoLayerAssigned();
    }
    auto it = layerIndexMap_.find(layer);
    if (it == layerIndexMap_.end()) {
        return StructureErrors::InvalidLayerName(layer, element.Id());
    }
    engine::RectTransform* elementsRoot = layers_[it->second].elementsRoot.Get();
    // Checked before the object is created, so a failure leaves nothing behind in the hierarchy. A
    // missing builder gives the same error as an unknown layer.
    if (elementsRoot == nullptr || !element.Build) {
        return StructureErrors::InvalidLayerName(layer, element.Id());
    }
    engine::RectTransform& rect = engine::UiFactory::CreateRect(element.Name, *elementsRoot);
    engine::GameObject& object = rect.gameObject();
    UiElement& instance = element.Build(object);
    // The template's CustomId replaces whatever the builder set, even when it is empty, while its
    // DefaultLayer only fills a blank.
    instance.CustomId = element.CustomId;
    if (instance.DefaultLayer.empty()) {
        instance.DefaultLayer = element.DefaultLayer;
    }
    object.SetLayer(elementsRoot->gameObject().layer());
    // Stores the layer actually used, which differs from DefaultLayer when layerId overrides it.
    instance.SetCurrentLayer(layer);
    instance.DeActivate();
    return &instance;
}

// The target is the element's current layer, not its DefaultLayer: with default "A" but created on
// "B", it returns to "B".
UiResult<UiError> UiStructure::MoveToDefaultLayer(UiElement& element) {
    auto it = layerIndexMap_.find(element.CurrentLayer());
    if (it == layerIndexMap_.end() || !layers_[it->second].elementsRoot) {
        return StructureErrors::InvalidLayerName(element.CurrentLayer(), element.Id());
    }
    element.transform().SetParent(layers_[it->second].elementsRoot.Get(), true);
    return UiResult<UiError>::Ok();
}

UiResult<int, UiError> UiStructure::OverlayLayerOf(const UiElement& element) const {
    auto it = layerIndexMap_.find(element.CurrentLayer());
    if (it == layerIndexMap_.end()) {
        return StructureErrors::InvalidLayerName(element.CurrentLayer(), element.Id());
    }
    // The count tells whether the layer had an overlay at construction; the handle is tested too
    // because it can have become empty since.
    if (!layerOverlayRequesterCounts_[it->second] || !layers_[it->second].overlay) {
        return StructureErrors::NoOverlayAssignedToTheLayer(element.CurrentLayer(), element.Id());
    }
    return it->second;
}

UiResult<UiError> UiStructure::UpdateOverlayOpen(UiElement& element) {
    auto layer = OverlayLayerOf(element);
    if (!layer.IsSuccess()) {
        return layer.error();
    }
    const int index = layer.value();
    OverlayController& overlay = *layers_[index].overlay;
    overlay.SetListeningElement(element);
    // A reference into the stored optional, so the increment changes the layer's own count.
    int& count = *layerOverlayRequesterCounts_[index];
    ++count;
    UpdateOverlayStateFor(overlay, count);
    return UiResult<UiError>::Ok();
}

// Should be called once for each earlier UpdateOverlayOpen; an extra call would take away another
// element's request and could hide the overlay while that element is open.
UiResult<UiError> UiStructure::UpdateOverlayClose(UiElement& element) {
    auto layer = OverlayLayerOf(element);
    if (!layer.IsSuccess()) {
        return layer.error();
    }
    const int index = layer.value();
    OverlayController& overlay = *layers_[index].overlay;
    overlay.RemoveListeningElement(element);
    int& count = *layerOverlayRequesterCounts_[index];
    // Never below 0, whatever an element without a raise asks.
    count = std::max(0, count - 1);
    UpdateOverlayStateFor(overlay, count);
    return UiResult<UiError>::Ok();
}

// Switches the overlay only when its state disagrees with the count: going 0, 1, 2 shows it once
// at 1, and going 2, 1, 0 hides it once at 0.
void UiStructure::UpdateOverlayStateFor(OverlayController& overlay, int count) {
    if (overlay.IsActive() && count == 0) {
        overlay.SetState(false);
    } else if (!overlay.IsActive() && count > 0) {
        overlay.SetState(true);
    }
}

}  // namespace korvel::Commons::Sorbel
