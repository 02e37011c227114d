// Which elements are open and which are in a transition. An element counts
// as open from the end of its enter transition to the end of its exit
// transition; open instances of an id are kept in the order they opened.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commons/sorbel/Domain/IUiWindowManager.h"
#include "commons/sorbel/Transition/IUiElementTransition.h"
#include "engine/core/Handle.h"

namespace korvel::Commons::Sorbel {

class ActiveScreenState {
public:
    // Records the opening element; it joins the open ones when the
    // transition ends.
    void AddOpeningElement(IUiElementTransition& transition, UiElement& element);
    // Records the closing element; it leaves the open ones when the
    // transition ends.
    void RemoveClosingElement(IUiElementTransition& transition, UiElement& element);
    // Drops a transition that will not run after all, with its listener.
    void Forget(IUiElementTransition& transition);

    // The first open instance of id that is not already closing and matches
    // the layer and multi-index when they are given.
    ElementResult RequestActiveElement(const std::string& id,
                                       const std::optional<std::string>& layerId,
                                       std::optional<int> multiIndex) const;
    bool IsActive(const std::string& id, std::optional<int> multiIndex,
                  bool includeInTransition) const;
    bool HasTransitions() const { return !transitioningElements_.empty(); }
    // Open instances of id, oldest first (empty when none).
    std::vector<UiElement*> OpenElements(const std::string& id) const;

private:
    struct Transitioning {
        engine::Handle<UiElement> element;
        TransitionListenerId listener = 0;
    };

    bool IsTransitioning(const UiElement& element) const;

    std::map<engine::Guid, Transitioning> transitioningElements_;
    std::map<std::string, std::vector<engine::Handle<UiElement>>> activeSceneElements_;
};

}  // namespace korvel::Commons::Sorbel
