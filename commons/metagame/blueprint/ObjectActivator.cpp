// Shown-part options.
#include "commons/metagame/blueprint/ObjectActivator.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace korvel::Commons::MetaGame::Blueprint {

// Hides the targets named by the receivers, then shows the chosen option's objects. A bad index or
// an option without objects is logged and changes nothing.
void ObjectActivator::ApplyOption(int optionIndex) {
    if (optionIndex < 0 || static_cast<std::size_t>(optionIndex) >= data.size()) {
        // The same text as the mesh changer's, as players' logs have always shown it.
        engine::Debug::LogWarning(
            fmt::format("Invalid option index {} for mesh changer.", optionIndex));
        return;
    }
    const auto& objects = data[static_cast<std::size_t>(optionIndex)]->ObjectsToActivate();
    if (objects.empty()) {
        engine::Debug::LogWarning(fmt::format(
            "Invalid option on object activation data detected for option index {}", optionIndex));
        return;
    }
    if (receivers) {
        for (const auto& target : receivers->ActivationTargets()) {
            if (auto* object = target.Get()) {
                object->SetActive(false);
            }
        }
    }
    // Comes after the hiding because an object can be in both lists: with targets A, B and C and
    // an option of B, B goes off and on again and ends shown.
    for (const auto& shown : objects) {
        if (auto* object = shown.Get()) {
            object->SetActive(true);
        }
    }
}

}  // namespace korvel::Commons::MetaGame::Blueprint
