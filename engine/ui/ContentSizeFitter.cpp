// Fitting a rect to its layout group's preferred size.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Copies the preferred size of the layout group on the same object into its rect, on the axes set
// to PreferredSize. Without a rect transform or a group it does nothing.
void ContentSizeFitter::Fit() {
    auto* rect = RectTransform::Of(&transform());
    const LayoutGroup* group = GetComponent<LayoutGroup>();
    if (rect == nullptr || group == nullptr) {
        return;
    }
    // Measured once before either axis changes, so both use the same measurement.
    const Vector2 preferred = group->PreferredSize();
    if (horizontal_ == FitMode::PreferredSize) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    }
    if (vertical_ == FitMode::PreferredSize) {
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
    }
}

}  // namespace engine
