// Finds the 2D colliders under a screen point through the camera on its
// object (a ray through each collider's z plane), nearest first, for the
// event system. Only layers in both its event mask and the camera's culling
// mask count.
#pragma once

#include "engine/input/BaseRaycaster.h"

namespace engine {

class Physics2DRaycaster : public BaseRaycaster {
public:
    int eventMask() const { return eventMask_; }
    void SetEventMask(int mask) { eventMask_ = mask; }

    void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;

private:
    int eventMask_ = -1;
};

}  // namespace engine
