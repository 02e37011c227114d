// Settings that apply to a whole subtree of UI: fading (alpha multiplies
// down the tree), whether its controls respond (interactable), and whether
// it takes part in pointer hit tests at all (blocks raycasts).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    // Groups above this one stop applying below it.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // Walks the groups from `component`'s object upwards.
    static float AlphaAt(const Component& component);
    static bool InteractableAt(const Component& component);
    static bool BlocksRaycastsAt(const Component& component);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
