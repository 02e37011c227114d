// The element templates and their instances. Instances are created on first
// need (or at start-up for pre-warmed templates), initialised once, and kept
// for reuse: an open takes the first idle instance of its id before making
// another. An instance's place in its id's list is its multi-index.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "commons/sorbel/Core/UiStructure.h"
#include "commons/sorbel/Data/UiElementTemplate.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::Sorbel {

class Registry {
public:
    explicit Registry(std::vector<UiElementTemplate> elementPrefabs);
    // The template map points into the list, so a registry stays where it is.
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Indexes the templates and builds and initialises the pre-warmed ones.
    UiResult<UiError> Build(UiStructure& structure, IUiWindowManager& manager);
    // An idle instance of id (on layerOverride when given), created and
    // initialised when there is none.
    ElementResult RequestReadyElement(const std::string& id, UiStructure& structure,
                                      IUiWindowManager& manager, const std::string& layerOverride);
    // A new instance, appended to its id's list.
    ElementResult CreateElement(const UiElementTemplate& element, UiStructure& structure,
                                const std::string& layerOverride);
    // Puts a closed instance back under its layer; an element the registry
    // did not create is destroyed.
    void RecycleElement(UiElement& element, UiStructure& structure);

    bool HasTemplate(const std::string& id) const { return elementPrefabMap_.count(id) != 0; }
    // Every instance of id, by multi-index.
    std::vector<UiElement*> Instances(const std::string& id) const;

private:
    std::vector<UiElementTemplate> elementPrefabs_;
    std::map<std::string, const UiElementTemplate*> elementPrefabMap_;
    std::map<std::string, std::vector<engine::Handle<UiElement>>> structureElements_;
};

}  // namespace korvel::Commons::Sorbel
