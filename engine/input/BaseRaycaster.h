// A source of objects under a screen point for the event system: the UI's
// canvases, or the scene through a camera's 2D or 3D physics. While enabled
// it takes part in every pointer raycast. Raycasters are asked in order of
// SortPriority, highest first, and at equal priority in the order they were
// enabled; each appends its own hits topmost first. A derived class that
// overrides OnEnable or OnDisable must call these.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class Camera;

class BaseRaycaster : public Component {
public:
    ~BaseRaycaster() override;

    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
    // The camera the raycaster sees through; null for screen-overlay UI.
    virtual Camera* eventCamera() const { return nullptr; }
    // Default: the event camera's depth, or 0 without a camera.
    virtual float SortPriority() const;

    std::uint64_t registrationOrder() const { return registration_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class EventSystem;
    std::uint64_t registration_ = 0;
};

}  // namespace engine
