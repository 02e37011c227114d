// Makes a canvas take part in pointer hit tests: graphics under a canvas
// with an enabled raycaster can be hit; a canvas without one is only drawn.
// UI raycasters are asked before the scene's physics raycasters, and
// together they report every UI hit once, topmost canvas first (see
// UiSystem::Raycast), so an overlay or blocker takes the pointer from what
// lies under it.
#pragma once

#include "engine/input/BaseRaycaster.h"

namespace engine {

class Canvas;

class GraphicRaycaster : public BaseRaycaster {
public:
    // Above every camera depth the scene's raycasters can report.
    static constexpr float kUiPriority = 1.0e6f;

    // Render layers whose objects in front of the UI would block it; kept
    // for the UI set-up, which gives the UI layer here.
    int blockingMask() const { return blockingMask_; }
    void SetBlockingMask(int mask) { blockingMask_ = mask; }

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    float SortPriority() const override;

private:
    // The UI hits are added by the first UI raycaster asked; the others add none.
    bool IsLeadRaycaster() const;

    int blockingMask_ = -1;
};

}  // namespace engine
