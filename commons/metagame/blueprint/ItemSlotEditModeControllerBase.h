// What makes a placed item pickable in the edit mode: a tap target and a
// "pick me" cue, switched on and off together.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace korvel::Commons::MetaGame::Blueprint {

class ItemSlotEditModeControllerBase : public engine::Component {
public:
    virtual void Setup(std::function<void()> itemSelected) { onItemSelected = std::move(itemSelected); }
    virtual void ActivateEditMode() {
        ActivateEditCollider();
        StartPickMeAnimation();
    }
    virtual void DeactivateEditMode() {
        StopPickMeAnimation();
        DeactivateEditCollider();
    }
    virtual void StopPickMeAnimation() = 0;
    virtual void ActivateEditCollider() = 0;
    virtual void StartPickMeAnimation() = 0;
    virtual void DeactivateEditCollider() = 0;

protected:
    std::function<void()> onItemSelected;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
