// Element instances: creation, hand-out and recycling.
#include "commons/sorbel/Core/Registry.h"

#include <algorithm>

#include "commons/sorbel/Elements/UiElement.h"
#include "commons/sorbel/Utils/RegistryErrors.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"

namespace korvel::Commons::Sorbel {

// Owns the element templates and hands out instances made from them. Build indexes the templates
// by id and prewarms some; after that, RequestReadyElement reuses an idle instance or has
// CreateElement make one, and RecycleElement takes it back once it has closed. The instance lists
// only grow, which keeps each position valid as a multi-index.
Registry::Registry(std::vector<UiElementTemplate> elementPrefabs)
    : elementPrefabs_(std::move(elementPrefabs)) {}

UiResult<UiError> Registry::Build(UiStructure& structure, IUiWindowManager& manager) {
    elementPrefabMap_.clear();
    for (const UiElementTemplate& element : elementPrefabs_) {
        // The map holds pointers into elementPrefabs_, so that vector must not be changed after
        // this point: a reallocation would leave them dangling.
        elementPrefabMap_[element.Id()] = &element;
    }
    for (const UiElementTemplate& element : elementPrefabs_) {
        if (!element.WillBePrewarmed) {
            continue;
        }
        // The empty override leaves the choice of layer to the structure. The first failure ends
        // the build, and the templates after it are not prewarmed.
        auto created = CreateElement(element, structure, "");
        if (!created.IsSuccess()) {
            return created.error();
        }
        auto initialized = created.value()->Initialize(manager);
        if (!initialized.IsSuccess()) {
            return initialized.error();
        }
    }
    return UiResult<UiError>::Ok();
}

ElementResult Registry::RequestReadyElement(const std::string& id, UiStructure& structure,
                                            IUiWindowManager& manager,
                                            const std::string& layerOverride) {
    auto instances = structureElements_.find(id);
    if (instances != structureElements_.end()) {
        for (const auto& handle : instances->second) {
            UiElement* element = handle.Get();
            // An idle instance on a different layer is passed over, not moved. If the only idle
            // instance is on "hud" and the caller asks for "popup", a second one is created there
            // with multi-index 1.
            if (element != nullptr && !element->IsActive() &&
                (layerOverride.empty() || element->CurrentLayer() == layerOverride)) {
                return element;
            }
        }
    }
    auto prefab = elementPrefabMap_.find(id);
    if (prefab == elementPrefabMap_.end()) {
        return RegistryErrors::InvalidElementId("", id);
    }
    auto created = CreateElement(*prefab->second, structure, layerOverride);
    if (!created.IsSuccess()) {
        return created;
    }
    auto initialized = created.value()->Initialize(manager);
    if (!initialized.IsSuccess()) {
        return initialized.error();
    }
    return created;
}

ElementResult Registry::CreateElement(const UiElementTemplate& element, UiStructure& structure,
                                      const std::string& layerOverride) {
    auto created = structure.CreateElement(element, layerOverride);
    if (!created.IsSuccess()) {
        return created;
    }
    // The list is touched only after creation succeeded, so a failure uses up no index. The index
    // is the position just filled: the third instance of an id gets 3 - 1 = 2.
    auto& list = structureElements_[element.Id()];
    list.emplace_back(created.value());
    created.value()->SetMultipleElementIndex(static_cast<int>(list.size()) - 1);
    return created;
}

void Registry::RecycleElement(UiElement& element, UiStructure& structure) {
    auto instances = structureElements_.find(element.Id());
    const bool known = instances != structureElements_.end() &&
                       std::find(instances->second.begin(), instances->second.end(),
                                 engine::Handle<UiElement>(&element)) != instances->second.end();
    // Elements are recognised by handle, not by id alone, so a foreign element that shares a
    // registered id is still destroyed.
    if (!known) {
        engine::Object::Destroy(&element.gameObject());
        return;
    }
    auto moved = structure.MoveToDefaultLayer(element);
    // A failed move is only logged. The instance stays in its list and can be handed out again.
    if (!moved.IsSuccess()) {
        engine::Debug::LogError(moved.error().message());
    }
}

std::vector<UiElement*> Registry::Instances(const std::string& id) const {
    std::vector<UiElement*> elements;
    auto instances = structureElements_.find(id);
    if (instances != structureElements_.end()) {
        for (const auto& handle : instances->second) {
            // Entries are copied as they are, including null for an instance that no longer
            // exists, so that positions still match multi-indexes. Callers must check for null.
            elements.push_back(handle.Get());
        }
    }
    return elements;
}

}  // namespace korvel::Commons::Sorbel
