// Errors of building the UI hierarchy.
#pragma once

#include <string>

#include "commons/sorbel/Utils/UiError.h"

namespace korvel::Commons::Sorbel::BuildErrors {

inline UiError InvalidScene() {
    return UiError("Scene name provided with the settings is invalid.");
}
inline UiError InvalidUiLayer() {
    return UiError("Layer name provided with the settings is invalid.");
}
// Two layers of the settings share an id.
inline UiError DuplicateLayerId(const std::string& layerId) {
    return UiError("Layer id " + layerId + " is listed more than once in the UI settings.");
}

}  // namespace korvel::Commons::Sorbel::BuildErrors
