// Errors of finding, creating and closing element instances.
#pragma once

#include <optional>
#include <string>

#include "commons/sorbel/Utils/UiError.h"

namespace korvel::Commons::Sorbel::RegistryErrors {

inline UiError InvalidElementId(const std::string& layerId, const std::string& prefabId) {
    return UiError("ElementId " + prefabId + " is invalid. (Layer Id:" + layerId);
}
inline UiError NoActiveSceneElementByTheId(const std::string& id) {
    return UiError("ElementId " + id + " is not active. Cannot close.");
}
inline UiError NoActiveSceneElementByTheConstraints(const std::string& id,
                                                    const std::optional<std::string>& layerId,
                                                    std::optional<int> multiIndex) {
    return UiError("Element Id found but doesn't fulfill the criteria id:" + id +
                   " layerId:" + layerId.value_or("") +
                   " index:" + (multiIndex ? std::to_string(*multiIndex) : std::string()));
}
// Two element templates (over the settings and its extensions) share an id.
inline UiError DuplicateElementId(const std::string& id) {
    return UiError("ElementId " + id + " is listed more than once in the UI settings.");
}
// The framework was asked to work before it was built.
inline UiError NotInitialized(const std::string& id) {
    return UiError("The UI framework is not initialised; cannot handle element " + id + ".");
}

}  // namespace korvel::Commons::Sorbel::RegistryErrors
