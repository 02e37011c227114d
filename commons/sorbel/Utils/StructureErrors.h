// Errors of placing element instances on layers and of layer overlays.
#pragma once

#include <string>

#include "commons/sorbel/Utils/UiError.h"

namespace korvel::Commons::Sorbel::StructureErrors {

// Builds the error values for failed layer placement; the functions neither throw nor log, so a
// caller passes the error on, for instance by returning it where a UiResult is expected.
inline UiError NoLayerAssigned() {
    return UiError(
        "No layer is assigned to the Ui Element. You should at least have a default layer.");
}
inline UiError InvalidLayerName(const std::string& layerId, const std::string& prefabId) {
    return UiError("Layer id " + layerId +
                   " is invalid. Encountered in creation of an instance of " + prefabId + ".");
}
// Takes both ids because either the layer's setup or the element's overlay request may need
// changing.
inline UiError NoOverlayAssignedToTheLayer(const std::string& layerId,
                                           const std::string& elementId) {
    return UiError("Layer id " + layerId +
                   " doesn't have an overlay assigned, but the ui element " + elementId +
                   " is asking to use it.");
}

}  // namespace korvel::Commons::Sorbel::StructureErrors
