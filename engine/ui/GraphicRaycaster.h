// Makes a canvas take part in pointer hit tests: graphics under a canvas
// with an enabled raycaster can be hit; a canvas without one is only drawn.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GraphicRaycaster : public Component {
public:
    // Render layers whose objects in front of the UI would block it; kept
    // for the UI set-up, which gives the UI layer here.
    int blockingMask() const { return blockingMask_; }
    void SetBlockingMask(int mask) { blockingMask_ = mask; }

private:
    int blockingMask_ = -1;
};

}  // namespace engine
