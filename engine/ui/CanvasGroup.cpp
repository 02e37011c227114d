// Canvas-group flags along the hierarchy.
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

namespace {
// Calls visit(group) for each enabled group from the object up, stopping
// after one that ignores its parents or when visit returns false.
template <class Visit>
void ForEachGroup(const Component& component, Visit visit) {
    // Asked by every selectable each frame: the world's group bit finds the
    // groups on each object without a cast or a list per object.
    const std::uint32_t bit = World::Of(component.gameObject()).RegistryBit<CanvasGroup>();
    for (const Transform* t = &component.transform(); t != nullptr; t = t->parent()) {
        const bool goOn = World::ForEachOn<CanvasGroup>(t->gameObject(), bit,
                                                       [&](CanvasGroup& group) {
            if (!group.enabled()) {
                return true;
            }
            return visit(group) && !group.ignoreParentGroups();
        });
        if (!goOn) {
            return;
        }
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const Component& component) {
    float alpha = 1.0f;
    ForEachGroup(component, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Component& component) {
    bool result = true;
    ForEachGroup(component, [&](const CanvasGroup& g) {
        result = g.interactable();
        return result;
    });
    return result;
}

bool CanvasGroup::BlocksRaycastsAt(const Component& component) {
    bool result = true;
    ForEachGroup(component, [&](const CanvasGroup& g) {
        result = g.blocksRaycasts();
        return result;
    });
    return result;
}

}  // namespace engine
