// Open and transitioning elements.
#include "commons/sorbel/Core/ActiveScreenState.h"

#include <algorithm>

#include "commons/sorbel/Elements/UiElement.h"
#include "commons/sorbel/Utils/RegistryErrors.h"

namespace korvel::Commons::Sorbel {

// Tracks which UI elements are open and which are still moving in or out. Each transition has an
// entry under its id, and the listener added with it updates the open elements when the transition
// ends, then drops the entry. An opening element therefore joins the open ones only at the end,
// while a closing one stays among them until then. Open elements are grouped by id, as several may
// share one and differ by MultiIndex. Elements are held through handles, which are checked for
// null before use.
void ActiveScreenState::AddOpeningElement(IUiElementTransition& transition, UiElement& element) {
    const engine::Guid id = transition.Id();
    Transitioning& entry = transitioningElements_[id];
    entry.element = &element;
    entry.listener =
        transition.AddListener([this, id](IUiElementTransition&, UiTransitionEndState) {
            auto it = transitioningElements_.find(id);
            if (it == transitioningElements_.end()) {
                return;
            }
            if (UiElement* opened = it->second.element.Get()) {
                activeSceneElements_[opened->Id()].emplace_back(opened);
            }
            transitioningElements_.erase(it);
        });
}

// The element stays in the open map while it closes; RequestActiveElement passes over it through
// IsTransitioning.
void ActiveScreenState::RemoveClosingElement(IUiElementTransition& transition, UiElement& element) {
    const engine::Guid id = transition.Id();
    Transitioning& entry = transitioningElements_[id];
    entry.element = &element;
    entry.listener = transition.AddListener([this, id](IUiElementTransition&,
                                                       UiTransitionEndState) {
        // Looked up again by id instead of keeping a reference, as Forget may have dropped the
        // entry.
        auto it = transitioningElements_.find(id);
        if (it == transitioningElements_.end()) {
            return;
        }
        if (UiElement* closed = it->second.element.Get()) {
            auto open = activeSceneElements_.find(closed->Id());
            if (open != activeSceneElements_.end()) {
                auto& list = open->second;
                // Compares handles, not ids, so others with the same id stay: closing the second
                // of two open popups leaves the first in the list.
                list.erase(std::remove(list.begin(), list.end(), engine::Handle<UiElement>(closed)),
                           list.end());
                // An empty list must not remain, since IsActive without a multiIndex takes the
                // mere presence of the id as open.
                if (list.empty()) {
                    activeSceneElements_.erase(open);
                }
            }
        }
        transitioningElements_.erase(it);
    });
}

// Drops a transition without applying its result: the element is neither added to the open ones
// nor removed. The listener goes first, because its token is stored in the entry being erased. An
// unknown transition is ignored.
void ActiveScreenState::Forget(IUiElementTransition& transition) {
    auto it = transitioningElements_.find(transition.Id());
    if (it != transitioningElements_.end()) {
        transition.RemoveListener(it->second.listener);
        transitioningElements_.erase(it);
    }
}

// Compares addresses, so another element with the same id does not count.
bool ActiveScreenState::IsTransitioning(const UiElement& element) const {
    return std::any_of(transitioningElements_.begin(), transitioningElements_.end(),
                       [&](const auto& entry) { return entry.second.element.Get() == &element; });
}

// Returns the first match in the order the elements finished opening. The two errors tell apart an
// id with nothing open and an id whose open elements all fail the conditions.
ElementResult ActiveScreenState::RequestActiveElement(const std::string& id,
                                                      const std::optional<std::string>& layerId,
                                                      std::optional<int> multiIndex) const {
    auto open = activeSceneElements_.find(id);
    if (open == activeSceneElements_.end()) {
        return RegistryErrors::NoActiveSceneElementByTheId(id);
    }
    for (const auto& handle : open->second) {
        UiElement* element = handle.Get();
        if (element == nullptr) {
            continue;
        }
        // A given layer replaces the IsActive() check; without one, the element itself has to be
        // active.
        const bool layerMatches =
            layerId ? element->CurrentLayer() == *layerId : element->IsActive();
        const bool indexMatches = !multiIndex || element->MultiIndex() == multiIndex;
        // An element already closing is not closed a second time.
        if (layerMatches && indexMatches && !IsTransitioning(*element)) {
            return element;
        }
    }
    return RegistryErrors::NoActiveSceneElementByTheConstraints(id, layerId, multiIndex);
}

// A closing element still counts as active, because it leaves the open map only when its
// transition ends. includeInTransition lets an id with no open entry match through a running
// transition.
bool ActiveScreenState::IsActive(const std::string& id, std::optional<int> multiIndex,
                                 bool includeInTransition) const {
    auto open = activeSceneElements_.find(id);
    if (open != activeSceneElements_.end()) {
        if (!multiIndex) {
            return true;
        }
        return std::any_of(open->second.begin(), open->second.end(), [&](const auto& handle) {
            return handle.Get() != nullptr && handle.Get()->MultiIndex() == multiIndex;
        });
    }
    if (!includeInTransition) {
        return false;
    }
    return std::any_of(transitioningElements_.begin(), transitioningElements_.end(),
                       [&](const auto& entry) {
                           const UiElement* element = entry.second.element.Get();
                           return element != nullptr && element->Id() == id &&
                                  (!multiIndex || element->MultiIndex() == multiIndex);
                       });
}

// Returns a separate list, so the caller can go through it while elements close and the open map
// changes. Elements that no longer exist are left out, and an unknown id gives an empty list.
std::vector<UiElement*> ActiveScreenState::OpenElements(const std::string& id) const {
    std::vector<UiElement*> elements;
    auto open = activeSceneElements_.find(id);
    if (open != activeSceneElements_.end()) {
        for (const auto& handle : open->second) {
            if (UiElement* element = handle.Get()) {
                elements.push_back(element);
            }
        }
    }
    return elements;
}

}  // namespace korvel::Commons::Sorbel
