// Rect masks need a rect transform to clip by.
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask2D::Awake() {
    gameObject().ReplaceTransform<RectTransform>();
}

}  // namespace engine
